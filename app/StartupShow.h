#pragma once

class QWidget;

// Shows the main window as the process's start-up show command asks. Only
// Windows passes one (maximised or minimised); elsewhere it opens normally.
void showWithStartupCommand(QWidget* window);
