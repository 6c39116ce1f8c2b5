/*
 * Decides whether the program runs on a developer's machine and shows a data set in a modal grid
 * window. The machine test joins three independent checks, two on files and one on the command
 * line. For the window, a form is created, its grid is built by FormCreate through the OnCreate
 * handler, and only then are the data set and the columns attached. The context menu of the grid
 * exports the same data set.
 */
#include "ui/kxdebugtools.h"

#include "base/kxdsexporter.h"
#include "base/kxdstools.h"
#include "base/kxmsapptools.h"
#include "platform/db/datasource.h"
#include "ui/tervixalapdbgrid.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTextStream>
#include <QVBoxLayout>

#include <memory>

namespace kxdebugtools {

// GenericConfigLocation does not contain the application's name, so this path can be computed
// during static initialization, before an application object exists.
QString MarkerFileName = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/Tervix4/developer.marker");
QString DevelopmentEnvironmentFileName = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                         + QStringLiteral("/Tervix4/developer.environment");
QString DeveloperSwitch = QStringLiteral("/tervixdev");

QString MarkerText()
{
    // built from pieces, so the text is not one literal of the program
    const QStringList parts{QStringLiteral("Tervix"), QStringLiteral("Fejlesztoi"), QStringLiteral("Gep")};
    return parts.join(QLatin1Char('-')) + QLatin1Char('-') + QString::number(4 * 1000 + 2 * 10 + 6);
}

bool HasDeveloperMarkerFile()
{
    // A missing or unreadable file and an exception all count as "no", so the check never raises
    // to its caller.
    try {
        QFile f(MarkerFileName);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QTextStream in(&f);
        return in.readLine().trimmed() == MarkerText();
    } catch (...) {
        return false;
    }
}

bool HasDevelopmentEnvironment()
{
    try {
        QFile f(DevelopmentEnvironmentFileName);
        return f.open(QIODevice::ReadOnly);
    } catch (...) {
        return false;
    }
}

bool HasDeveloperSwitch()
{
    try {
        return kxmsapptools::HasCmdLineParam(DeveloperSwitch);
    } catch (...) {
        return false;
    }
}

// All three checks must pass, and evaluation stops at the first that fails. Nothing is cached: the
// files are opened again on each call.
bool IsDeveloperMachine() { return HasDeveloperMarkerFile() && HasDevelopmentEnvironment() && HasDeveloperSwitch(); }

void ShowDataSetDebugWindow(TDataSet* DataSet, bool ReadOnly)
{
    std::unique_ptr<Tkxfrm_DebugTools, TFormDeleter> form(CreateForm<Tkxfrm_DebugTools>(nullptr));
    // FormCreate has already set the grid to read-only, so the caller's choice must be applied
    // after the form is created.
    form->FDBGrid1->SetReadOnly(ReadOnly);
    form->DataSource1->SetDataSet(DataSet);
    // Columns come from the fields, so the data set is attached first; widths can be limited only
    // once the columns exist.
    kxdstools::CreateGridColumnsFromFields(form->FDBGrid1, true);
    kxdstools::LimitGridColumnWidths(form->FDBGrid1, 128);
    form->ShowModal();
}

}  // namespace kxdebugtools

Tkxfrm_DebugTools::Tkxfrm_DebugTools(QObject* AOwner) : TTervixBaseForm(AOwner)
{
    setObjectName(QStringLiteral("kxfrm_DebugTools"));
    SetCaption(QStringLiteral("Debug Tool Window"));
    resize(800, 500);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    new QVBoxLayout(Panel1);
    Panel1->layout()->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Panel1, 1);
    DataSource1 = new TDataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    pop_export = new QMenu(this);
    pop_export->setObjectName(QStringLiteral("pop_export"));
    E1 = pop_export->addAction(QStringLiteral("Exportálás"));
    E1->setObjectName(QStringLiteral("E1"));
    connect(E1, &QAction::triggered, this, [this] { E1Click(E1); });
    // FDBGrid1 stays nullptr until this handler runs.
    OnCreate = [this](QObject* s) { FormCreate(s); };
}

Tkxfrm_DebugTools::~Tkxfrm_DebugTools()
{
    BeforeDestruction();
}

void Tkxfrm_DebugTools::FormCreate(QObject*)
{
    FDBGrid1 = new TTervixAlapDBGrid(Panel1);
    FDBGrid1->setObjectName(QStringLiteral("FDBGrid1"));
    Panel1->layout()->addWidget(FDBGrid1);
    FDBGrid1->SetReadOnly(true);
    FDBGrid1->SetDataSource(DataSource1);
    // Qt emits customContextMenuRequested only under this policy. The position arrives in the
    // grid's coordinates, hence the mapping to global ones for the popup.
    FDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FDBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pop_export->popup(FDBGrid1->mapToGlobal(p)); });
}

void Tkxfrm_DebugTools::E1Click(QObject*)
{
    QString fileName;
    kxdstools::ExportDataSetWithDialog(true, DataSource1->DataSet(), dddsexpfmt_HTML, nullptr, 1, -1, false,
                                       fileName);
}
