/*
 * Flattens the canvases' object trees into one list of elements each frame, lets ImGui's invisible
 * buttons decide what the mouse does to them, and then draws them. List order is the drawing
 * order, so input walks it backwards to favour what is on top. Input runs before drawing, so
 * shading and slider values show this frame's mouse. The elements hold plain pointers and are
 * rebuilt by each paint(), while the claimed rectangles stay for questions asked between frames.
 */
#include "viewer/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/present/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"
#include "viewer/ViewCamera.h"

namespace ch {

namespace {

constexpr float kWorldTextPixels = 18.0f;
// One undecorated window covers the screen as a surface to draw and click on; it never moves,
// takes focus on appearing or comes to the front.
constexpr ImGuiWindowFlags kCanvasWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                           ImGuiWindowFlags_NoBringToFrontOnFocus |
                                           ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

ImU32 toImGui(Color c, float shade = 1.0f) {
    // Clamping alone would let a NaN through, so values that are not finite become 0 first. The
    // shade darkens the colour but leaves alpha as it is.
    auto channel = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(channel(c.r * shade), channel(c.g * shade), channel(c.b * shade), channel(c.a)));
}

ImVec2 lerp(ImVec2 a, ImVec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A canvas below another one is reached by walking the outer one's tree; listing it as well would
// gather its elements twice.
bool isRootCanvas(const Canvas& c) {
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        if (t->object().getComponent<Canvas>()) return false;
    return true;
}

// Where a block of this size sits in [min, max] for an anchor.
ImVec2 anchored(TextAnchor anchor, ImVec2 min, ImVec2 max, ImVec2 size) {
    // The anchor's value counts row by row in threes: 5 gives column 2, row 1. With a width of 100
    // and a block of 40, column 2 shifts by 60. When min equals max, the block is placed around
    // that single point.
    int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {min.x + (max.x - min.x - size.x) * 0.5f * static_cast<float>(column),
            min.y + (max.y - min.y - size.y) * 0.5f * static_cast<float>(row)};
}

void text(ImDrawList& list, ImFont* font, float pixels, ImVec2 min, ImVec2 max, TextAnchor anchor, Color c,
          const std::string& s) {
    if (s.empty() || pixels < 1.0f) return;
    // A rectangle without width gives 0, which ImGui takes as no wrapping; the world texts rely on
    // this.
    float wrap = std::max(0.0f, max.x - min.x);
    ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, wrap, s.c_str());
    list.AddText(font, pixels, anchored(anchor, min, max, size), toImGui(c), s.c_str(), nullptr, wrap);
}

}  // namespace

void UiPainter::paint(World& world, const ViewCamera& view, ImFont* font) {
    const ImGuiIO& io = ImGui::GetIO();
    gather(world, io.DisplaySize.y);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##canvases", nullptr, kCanvasWindow);
    interact();
    // Background list and window list are separate layers, so the texts stay beneath the canvases
    // whichever is filled first.
    drawWorldTexts(world, view, *ImGui::GetBackgroundDrawList(), font);
    draw(*ImGui::GetWindowDrawList(), font);
    ImGui::End();
    ImGui::PopStyleVar(2);
}

bool UiPainter::claims(float x, float y) const {
    return std::any_of(claimed_.begin(), claimed_.end(),
                       [&](const ImVec4& r) { return x >= r.x && y >= r.y && x <= r.z && y <= r.w; });
}

void UiPainter::gather(World& world, float screenHeight) {
    elements_.clear();
    std::vector<Canvas*> canvases = world.findComponents<Canvas>();
    std::erase_if(canvases, [](Canvas* c) {
        return !c->isActiveAndEnabled() || !c->isScreenSpace() || !isRootCanvas(*c);
    });
    // Stable, so canvases with equal sorting order keep the order in which the world returned
    // them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        c->layout();
        gatherTree(c->object(), screenHeight);
    }
}

// Adds an object before its children, so children draw over it. An inactive object or one being
// removed cuts off its whole subtree, while one without a rectangle is only passed through.
void UiPainter::gatherTree(SceneObject& o, float screenHeight) {
    if (!o.activeInHierarchy() || o.removalPending()) return;
    if (const UIRect* rect = o.getComponent<UIRect>()) {
        Element e;
        e.object = &o;
        const auto corners = rect->worldCorners();
        // The canvas's screen points count from the bottom-left; ImGui's from the top-left.
        for (size_t i = 0; i < 4; ++i)
            e.corners[i] = ImVec2(corners[i].x, screenHeight - corners[i].y);
        // The upright box around the four corners, used for mouse input and text; a rotated
        // element is still drawn by its real corners.
        e.min = e.max = e.corners[0];
        for (const ImVec2& p : e.corners) {
            e.min = ImVec2(std::min(e.min.x, p.x), std::min(e.min.y, p.y));
            e.max = ImVec2(std::max(e.max.x, p.x), std::max(e.max.y, p.y));
        }
        if (Button* b = o.getComponent<Button>(); b && b->isActiveAndEnabled() && b->interactable)
            e.button = b;
        // Unlike a button, a slider that is not interactable is kept, because it still has to be
        // drawn; interact() leaves it out of input.
        if (UISlider* s = o.getComponent<UISlider>(); s && s->isActiveAndEnabled()) e.slider = s;
        elements_.push_back(e);
    }
    for (Transform* child : o.transform().children())
        gatherTree(child->object(), screenHeight);
}

void UiPainter::interact() {
    claimed_.clear();
    // Topmost first: ImGui gives an overlapped point to the first item submitted there.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        Element& e = *it;
        bool slides = e.slider && e.slider->interactable;
        if (!e.button && !slides) continue;
        ImVec2 size(e.max.x - e.min.x, e.max.y - e.min.y);
        // ImGui rejects an invisible button without size, and the width is a divisor below.
        if (size.x < 1.0f || size.y < 1.0f) continue;
        ImGui::SetCursorScreenPos(e.min);
        // All elements use the same label, so the object's id is what tells them apart and lets
        // ImGui follow a held one from frame to frame.
        ImGui::PushID(static_cast<int>(e.object->id()));
        bool clicked = ImGui::InvisibleButton("##element", size);
        e.hovered = ImGui::IsItemHovered();
        e.held = ImGui::IsItemActive();
        ImGui::PopID();
        claimed_.push_back(ImVec4(e.min.x, e.min.y, e.max.x, e.max.y));
        // The fraction of the width left of the pointer: from 100 to 300, a pointer at 150 gives
        // 0.25. Holding goes on outside the rectangle, so it can leave 0..1.
        if (slides && e.held) e.slider->setNormalizedValue((ImGui::GetIO().MousePos.x - e.min.x) / size.x);
        // A press may remove or rebuild UI; the elements are gathered anew next frame.
        if (clicked && e.button) e.button->press();
    }
}

void UiPainter::draw(ImDrawList& list, ImFont* font) const {
    // A press in interact() may have marked objects for removal after they were gathered.
    for (const Element& e : elements_)
        if (!e.object->removalPending()) drawElement(list, font, e);
}

void UiPainter::drawElement(ImDrawList& list, ImFont* font, const Element& e) const {
    const auto& c = e.corners;
    if (e.slider) {
        float t = e.slider->normalizedValue();
        list.AddQuadFilled(c[0], c[1], c[2], c[3], toImGui({0.0f, 0.0f, 0.0f, 0.45f}));
        // Edges 0-3 and 1-2 run from left to right, so cutting both at t keeps the left part, also
        // when the element is rotated.
        list.AddQuadFilled(c[0], c[1], lerp(c[1], c[2], t), lerp(c[0], c[3], t),
                           toImGui({0.9f, 0.9f, 0.9f, 0.85f}));
    }
    // Held wins over hovered. Hovering darkens only buttons, but holding also darkens a slider's
    // images.
    const float shade = e.held ? 0.75f : (e.hovered && e.button ? 0.9f : 1.0f);
    const float scale = std::fabs(e.object->transform().lossyScale().y);
    for (const UIGraphic* g : e.object->getComponents<UIGraphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const UIImage*>(g)) {
            float fill = image->type == UIImage::Type::Filled ? image->fillAmount() : 1.0f;
            if (fill > 0.0f)
                list.AddQuadFilled(c[0], c[1], lerp(c[1], c[2], fill), lerp(c[0], c[3], fill),
                                   toImGui(image->color, shade));
        } else if (const auto* label = dynamic_cast<const UIText*>(g)) {
            text(list, font, static_cast<float>(label->fontSize) * scale, e.min, e.max, label->alignment,
                 label->color, label->text);
        }
    }
}

void UiPainter::drawWorldTexts(World& world, const ViewCamera& view, ImDrawList& list, ImFont* font) const {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    for (const WorldText* t : world.findComponents<WorldText>()) {
        if (!t->isActiveAndEnabled() || t->text.empty()) continue;
        Vector3 v = view.toViewport(t->transform().position());
        // Written as a negation so that a NaN depth is dropped along with points behind the
        // camera.
        if (!(v.z > 0.0f) || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) continue;
        ImVec2 at(v.x * screen.x, (1.0f - v.y) * screen.y);
        // A font size of 0 with a character size of 0.5 gives 18 * 0.5 = 9 pixels; the result is
        // capped at 200 below.
        float pixels = (t->fontSize > 0 ? static_cast<float>(t->fontSize) : kWorldTextPixels) *
                       (std::isfinite(t->characterSize) ? std::fabs(t->characterSize) : 1.0f);
        text(list, font, std::min(pixels, 200.0f), at, at, t->anchor, t->color, t->text);
    }
}

}  // namespace ch
