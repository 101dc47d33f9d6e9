// Helpers of the editor window tests: a document window of a type with the
// editors registered and the built-in material library, the open editor
// windows of a class, typing into a named field as a user does (a click
// into it, select all, the keys), an OK that must be refused, and the
// material list driven by keys.
#pragma once

#include "ui/services/MaterialLibrary.h"
#include "tests/ui/DocumentTestSupport.h"
#include "ui/editors/EnregistrerEditeurs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace edtest {

using namespace doctest;

// The open (visible) windows of class T.
template <class T>
QList<T*> ouverts()
{
    QList<T*> r;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<T*>(t); e && e->isVisible())
            r.push_back(e);
    return r;
}

// The one window of class T that action opens, active.
template <class T, class Action>
T* nouvelle(Action action)
{
    const QList<T*> avant = ouverts<T>();
    action();
    T* trouvee = nullptr;
    int n = 0;
    for (T* e : ouverts<T>())
        if (!avant.contains(e)) {
            trouvee = e;
            ++n;
        }
    EXPECT_EQ(n, 1);
    if (trouvee) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(trouvee, 2000));
    }
    return trouvee;
}

// Lets closed windows go.
inline void purge()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <class T>
T* controle(QWidget* w, const char* nom)
{
    T* c = w->findChild<T*>(QString::fromLatin1(nom));
    EXPECT_TRUE(c) << nom;
    return c;
}

inline QString texte(QWidget* w, const char* nom)
{
    QLineEdit* c = controle<QLineEdit>(w, nom);
    return c ? c->text() : QString();
}

// A click into the field, everything selected, then the text typed over it
// (an empty text erases it).
inline void saisit(QWidget* w, const char* nom, const QString& t)
{
    QLineEdit* c = controle<QLineEdit>(w, nom);
    if (!c)
        return;
    QTest::mouseClick(c, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    if (t.isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    else
        QTest::keyClicks(QApplication::focusWidget(), t);
}

// Types into whatever field has the focus.
inline void tapeIci(const QString& t) { QTest::keyClicks(QApplication::focusWidget(), t); }
inline void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, m);
}

// Return pressed in window e when its OK must be refused: one beep, the
// window still open. Call it under ASSERT_NO_FATAL_FAILURE.
template <class T>
void okRefuse(const QPointer<T>& e)
{
    recorder().clear();
    touche(Qt::Key_Return);
    purge();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(recorder().beeps, 1);
}

// Chooses row i (from 0) of the material list with the keyboard.
inline void choisitMateriau(QWidget* w, int i)
{
    QComboBox* l = controle<QComboBox>(w, "PopMenuMaterial");
    if (!l)
        return;
    QTest::mouseClick(l, Qt::LeftButton); // opens the list...
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close(); // ...closed again: the keys choose
    for (int k = l->currentIndex(); k < i; ++k)
        QTest::keyClick(l, Qt::Key_Down);
    for (int k = l->currentIndex(); k > i; --k)
        QTest::keyClick(l, Qt::Key_Up);
}

// A click on page i of the section tab panel.
inline void page(QWidget* w, int i)
{
    QTabWidget* t = controle<QTabWidget>(w, "TabPanel1");
    if (t)
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
}

inline void bouton(QWidget* w, const char* nom)
{
    if (QPushButton* b = controle<QPushButton>(w, nom))
        QTest::mouseClick(b, Qt::LeftButton);
}

// The window tests' fixture: the document fixture, the editors registered,
// the built-in material library.
class EditeurTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        MaterialLibrary::LoadBuiltin();
        EnregistrerEditeurs();
    }
    void TearDown() override
    {
        // The editors first: the documents' closing would delete them while
        // the document fixture walks the windows.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->inherits("FenetreEditeur"))
                t->close();
        purge();
        // The documents through guarded pointers: a closing window takes
        // its own top-level children with it.
        QList<QPointer<Fenetre1>> documents;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Fenetre1*>(t))
                documents << f;
        for (const QPointer<Fenetre1>& f : documents)
            ferme(f);
        DocumentTest::TearDown();
    }
};

} // namespace edtest
