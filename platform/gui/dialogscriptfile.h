#pragma once
// The dialog service's script read from a file, so that a test can drive a
// program it starts: the environment variable TERVIX_DIALOG_SCRIPT names the
// file. One entry per line (UTF-8, fields separated by tabs; empty lines and
// lines starting with "#" are skipped):
//
//   message <text> <button> [exact]   the next message dialog shows text
//                                     (substring, or the whole text with
//                                     "exact"); press the button
//   folder|open|save <title> <path>   the next folder or file dialog of that
//                                     kind; choose path (empty: cancel)
//   form <class> <action>...          the next modal form is of that class:
//                                     run the actions in it, in order;
//                                     "click NAME" clicks the button or check
//                                     box of that object name; the form's
//                                     modal result then answers it
//
// Entries answer in their order, as TDialogScript does.
// Every failure (an unexpected dialog, an entry never reached, a control
// that is not there) goes to standard error as a line starting with
// "Dialog script:".

namespace dialogscriptfile {

// The name of the environment variable.
inline constexpr char CEnvironmentVariable[] = "TERVIX_DIALOG_SCRIPT";

// Installs the script of the file named by the environment variable for the
// rest of the process. True when one was installed; false when the variable
// is unset, or the file cannot be read or holds a line of no known kind
// (told on standard error).
bool InstallFromEnvironment();

}  // namespace dialogscriptfile
