#pragma once
// Developer machine test and the window that shows any data set in a grid.
// The marker file, the development-environment setting and the switch are
// settings of this unit (explicit paths, no host-name test).

#include "framework/tervixformunit.h"

#include <QString>

class QAction;
class QMenu;
class QWidget;
class TDataSet;
class TDataSource;
class TTervixAlapDBGrid;

class Tkxfrm_DebugTools : public TTervixBaseForm {
    Q_OBJECT
public:
    explicit Tkxfrm_DebugTools(QObject* AOwner = nullptr);
    ~Tkxfrm_DebugTools() override;

    QWidget* Panel1;
    TDataSource* DataSource1;
    QMenu* pop_export;
    QAction* E1;
    TTervixAlapDBGrid* FDBGrid1 = nullptr;

    void FormCreate(QObject* Sender);
    void E1Click(QObject* Sender);
};

namespace kxdebugtools {

// Check 1: this file exists and its first line, trimmed, is the marker text.
extern QString MarkerFileName;
// Check 2 (the development environment's settings): this file opens for reading.
extern QString DevelopmentEnvironmentFileName;
// Check 3: the program was started with this switch.
extern QString DeveloperSwitch;
// The marker text, built at run time.
QString MarkerText();

bool IsDeveloperMachine();
bool HasDeveloperMarkerFile();
bool HasDevelopmentEnvironment();
bool HasDeveloperSwitch();
// Shows the data set in the grid window, modally; columns at most 128 pixels.
void ShowDataSetDebugWindow(TDataSet* DataSet, bool ReadOnly);

}  // namespace kxdebugtools
