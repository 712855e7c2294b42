/*
 * Implements three optional button parts with one template, where a member type supplies the
 * owner, the cache elements, the label and the activation. create binds the trio's cells to
 * closures that read the owner's caches, so the part follows the owner's layout without storing
 * geometry of its own. Activation runs from the trio's handler through closure_activated to the
 * member's activate, which works only on the application globals.
 */
#include "ui/components/inline_popups/popup_action_parts.h"

#include "ui/components/inline_popups/inline_popup05.h"
#include "ui/components/inline_popups/inline_popup07.h"

namespace ui {

void IfPart56Member::activate(Global09& g) { callbacks::invoke(g.callback<4>()); }
void IfPart57Member::activate(Global09& g) { callbacks::invoke(g.callback<1>()); }
// flag_b set: callback 1; otherwise flag_c is set first, so callback 4 sees it set.
void IfPart58Member::activate(Global09& g) {
  if (g.cell<3>().get()) {
    callbacks::invoke(g.callback<1>());
    // Leaving here keeps flag_c unchanged and callback 4 uncalled when flag_b is set.
    return;
  }
  kit::set(g.cell<1>(), true);
  callbacks::invoke(g.callback<4>());
}

template <class M>
u32 IfPart56_58<M>::holding_index(void* owner) {
  // The owner picks the slot by part type, so two parts under one owner, such as IfPart56 and
  // IfPart57, resolve to different nodes.
  return kit::holding_index<Owner::template slot_of<P>()>(owner);
}

template <class M>
Result<InstanceHandle> IfPart56_58<M>::create(InstanceWeak parent) {
  return kit::create<P, Owner>(std::move(parent), [](const kit::Install& in, P& r) {
    kit::init_embedded<&P::trio>(in.self(), r);
    in.handler(r.trio.activated, &closure_activated);
    in.bind(r.trio.height, &closure_height);
    in.bind(r.trio.text, &closure_label);
    in.bind(r.trio.width, &closure_width);
    in.bind(r.trio.pos_a, &closure_x);
    // None of these four cells is bound or set above, so they can be marked constant; a later
    // binding on one of them has to take it off this list.
    kit::mark_constant(r.trio.aux_length, r.trio.icon, r.trio.flat, r.trio.pos_b);
  });
}

template <class M>
void IfPart56_58<M>::closure_activated(InstanceHandle self) {
  M::activate(*kit::globals_of(self.as<P>().self_ref).global09);
}
template <class M>
f32 IfPart56_58<M>::closure_height(InstanceHandle self) {
  return kit::from_owner<Owner>(self.as<P>().self_ref, 0.0f,
                                [](Owner& o) { return kit::cache_at(o.layout_cache, M::kHeightElement); });
}
template <class M>
CountedText IfPart56_58<M>::closure_label(InstanceHandle self) {
  return kit::globals_of(self.as<P>().self_ref).global_texts->text(M::kLabel).get();
}
template <class M>
f32 IfPart56_58<M>::closure_width(InstanceHandle self) {
  // The row cache is read in two steps: element kWidthElement holds an index, and the width is the
  // value at that index. If element 3 held 5, IfPart57's width would be element 5. The height
  // above is read directly, without the jump.
  return kit::from_owner<Owner>(self.as<P>().self_ref, 0.0f,
                                [](Owner& o) { return kit::cache_jump(o.row_cache, M::kWidthElement); });
}
template <class M>
f32 IfPart56_58<M>::closure_x(InstanceHandle self) {
  return kit::from_owner<Owner>(self.as<P>().self_ref, 0.0f,
                                [](Owner& o) { return kit::cache_jump(o.row_cache, M::kXElement); });
}

// Item 0: the same reads as the bindings, afresh (x, y 0, width, height); items 1 to 7 the
// trio's own; any other item zeros.
template <class M>
ItemRect* IfPart56_58<M>::item_rect(ItemRect* out, InstanceRef self, u32 item) {
  P& r = self.as<P>();
  if (item == 0) {
    const f32 x = closure_x(tree::upgrade_self(r.self_ref));
    const f32 width = closure_width(tree::upgrade_self(r.self_ref));
    const f32 height = closure_height(tree::upgrade_self(r.self_ref));
    *out = {x, 0, width, height};
    return out;
  }
  // The trio is the root, so its item numbers equal the part's and pass through without an offset.
  if (item < 8) return ConditionalTrio::dispatch_kind5(out, r.trio, item);
  return tree::rect_zero(out);
}

// The member templates are defined in this source, so a further member type needs an instantiation
// here as well as its extern declaration in the header.
template struct IfPart56_58<IfPart56Member>;
template struct IfPart56_58<IfPart57Member>;
template struct IfPart56_58<IfPart58Member>;

static_assert(tree::matches_row<IfPart56>("IfPart56"));
static_assert(tree::matches_row<IfPart57>("IfPart57"));
static_assert(tree::matches_row<IfPart58>("IfPart58"));

}  // namespace ui
