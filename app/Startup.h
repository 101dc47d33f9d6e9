// The program's start-up and run, in this order:
//   _InitFileTypes                the document file type
//   _NewAppInstance               the application object, its version data
//                                 and the shared menu bar
//   _ApplicationAddMenuHandlers   the twelve application menu commands
//   Event_Opening                 preferences file, then material library
//   documents of the command line opened as documents handed over by the
//   system; the menu bar window when no document is open
//   the event loop; when it ends, Event_Closing writes the preferences.
#pragma once

#include <QStringList>

namespace Startup {

// The whole run of the program on an existing QApplication (with the
// platform installed and the texts loaded). Returns the exit status.
int _Main();
// Everything before the event loop: the early start-up, the opening event,
// the given documents, the menu bar window.
void Begin(const QStringList& documents);
// The event loop; returns its exit status.
int Run();

// The early start-up: file types, application object, menu handlers. Runs
// once; later calls do nothing.
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();

// The documents named on the command line (arguments after the program).
QStringList DocumentArguments();

} // namespace Startup
