// The frame of a window that cannot be resized: an ordinary window whose
// title bar has a close box and no other button, at one fixed size.
#pragma once

#include <QSize>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

inline void attendCadreFixeFermetureSeule(const QWidget& w, QSize taille)
{
    const Qt::WindowFlags f = w.windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Window);
    // Without CustomizeWindowHint a desktop adds its own set of buttons.
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowFullscreenButtonHint);
    EXPECT_EQ(w.minimumSize(), taille);
    EXPECT_EQ(w.maximumSize(), taille);
}

} // namespace testsupport
