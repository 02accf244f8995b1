// align_p.h - the standard alignment of aligned child controls, shared by the
// containers of this folder.
#pragma once

#include <controls/group_box.h>

#include <QRect>
#include <QVariant>
#include <QWidget>

namespace vyn::detail {

inline const char* const kAlignProperty = "vynAlign";

inline TAlign childAlign(const QWidget* child) {
    const QVariant value = child->property(kAlignProperty);
    return value.isValid() ? static_cast<TAlign>(value.toInt()) : alNone;
}

/// Places the visible aligned children of `parent` in `r`: top, bottom, left and
/// right ones along the sides in child order, then the client ones in what is left.
/// `alignOf` and `shown` say how a container sees its children.
template <class AlignOf, class Shown>
void alignChildren(QWidget* parent, QRect r, AlignOf alignOf, Shown shown) {
    for (TAlign side : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!shown(c) || alignOf(c) != side) continue;
            switch (side) {
                case alTop: c->setGeometry(r.left(), r.top(), r.width(), c->height()); r.setTop(r.top() + c->height()); break;
                case alBottom:
                    c->setGeometry(r.left(), r.bottom() + 1 - c->height(), r.width(), c->height());
                    r.setBottom(r.bottom() - c->height());
                    break;
                case alLeft: c->setGeometry(r.left(), r.top(), c->width(), r.height()); r.setLeft(r.left() + c->width()); break;
                case alRight:
                    c->setGeometry(r.right() + 1 - c->width(), r.top(), c->width(), r.height());
                    r.setRight(r.right() - c->width());
                    break;
                default: c->setGeometry(r); break;
            }
        }
    }
}

/// The same with the alignment kept on the child and its own visibility.
inline void alignChildren(QWidget* parent, QRect r) {
    alignChildren(parent, r, [](const QWidget* c) { return childAlign(c); },
                  [](const QWidget* c) { return !(c->isHidden() && c->testAttribute(Qt::WA_WState_ExplicitShowHide)); });
}

}  // namespace vyn::detail
