// The component kit: everything a generated component type, embedded part or popup shares, so
// that a type's own file is its data (record, static tree, constants, bindings, handlers).
//
//   registrations.h   bindings, animations, two-way links, handlers, constants, marking
//   closure_frame.h   owner through the parent link, globals through the context, locators
//   layout.h          cache readers, native measurements, layout_constraints forms, box items
//   part.h            the embedded-part protocol and dynamic dispatch over part ranges
//   component.h       create in its fixed order, post-creation step, parent node, close_popup
//   popup_builder.h   the sequence of an event handler that builds and shows a popup
//   items.h           native item records;  release.h  declared-order release
//   shared_bindings.h the shared constant closures
#pragma once

#include "ui/kit/component.h"
#include "ui/kit/items.h"
#include "ui/kit/layout.h"
#include "ui/kit/part.h"
#include "ui/kit/popup_builder.h"
#include "ui/kit/registrations.h"
#include "ui/kit/release.h"
#include "ui/kit/shared_bindings.h"
#include "ui/kit/static_text.h"
