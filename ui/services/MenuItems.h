// Accessors of the application's menu items, each named after its item: the
// item of that name anywhere in the application's menu bar (nullptr when the
// bar has none). The view, detail and editor windows use FileClose (and the
// plate characteristics window the line and edit items) in their
// Event_MenuBarSelected; the application uses its twelve items.
#pragma once

class QAction;

namespace MenuItems {

QAction* aproposquarnel();
QAction* SaisieDelLine();
QAction* SaisieInsLine();
QAction* SaisieAddLine();
QAction* EditClear();
QAction* EditPaste();
QAction* EditCopy();
QAction* EditCut();
QAction* FilePrintFt();
QAction* FileClose();
QAction* FileOpen();
QAction* FileNew();
QAction* FileNewSolideRevolution();
QAction* FileNewFlexPlaque();
QAction* FileNewDefplane();
QAction* FileNewContPlane();
QAction* FileNewP3D();
QAction* FileNewP2D();
QAction* FileNewB3D();
QAction* FileNewB2D();

} // namespace MenuItems
