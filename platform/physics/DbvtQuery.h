#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace ch {

/// Calls `visit(leaf)` for every leaf of `tree` whose box overlaps lo..hi, in the order Bullet's own
/// `collideTV` visits them. The walk keeps its stack between calls, so that a query allocates nothing
/// once the stack has grown; `visit` may run another query.
template <class Visit>
void leavesInBox(const btDbvt& tree, const btVector3& lo, const btVector3& hi, Visit&& visit) {
    if (!tree.m_root) return;
    thread_local std::vector<const btDbvtNode*> stack;
    const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    const size_t base = stack.size();
    stack.push_back(tree.m_root);
    while (stack.size() > base) {
        const btDbvtNode* n = stack.back();
        stack.pop_back();
        if (!Intersect(n->volume, box)) continue;
        if (n->isinternal()) {
            stack.push_back(n->childs[0]);
            stack.push_back(n->childs[1]);
        } else {
            visit(n);
        }
    }
}

}  // namespace ch
