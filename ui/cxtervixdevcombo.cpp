/*
 * Keeps one currency query and its data source for the whole application and builds the currency
 * combos on top of them. Constructing either combo runs DevizaSettings, which asks for DevSource
 * and so creates and opens the query. In the data-aware combo a click looks up the chosen code's
 * rate and writes it into the record being edited.
 */
#include "ui/cxtervixdevcombo.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "ui/tervixcombotools.h"

#include <QCoreApplication>

namespace cxTervixDevCombo {

TcxNotifyEvent DevizaTorzsAction;

namespace {
QPointer<TTervixQuery> g_query;
QPointer<TDataSource> g_source;

void Create()
{
    // QPointer turns null once its object is destroyed, so this test never sees a dangling
    // pointer.
    if (g_query)
        return;
    g_query = CreateTervixQuery(QCoreApplication::instance(), QStringLiteral("select * from dev"), true,
                                QStringLiteral("dev"));
    g_source = new TDataSource(QCoreApplication::instance());
    g_source->SetDataSet(g_query);
}
}  // namespace

TTervixQuery* DevQuery()
{
    Create();
    if (!g_query->Active())
        g_query->Open();
    return g_query;
}

TDataSource* DevSource()
{
    DevQuery();
    return g_source;
}

double GetDevizaArfolyam(const QString& Dev)
{
    const QVariant v = DevQuery()->Lookup(QStringLiteral("dev"), Dev, QStringLiteral("arfolyam"));
    // A null lookup result counts as rate 1, so an amount multiplied by it stays as it is.
    return v.isNull() ? 1.0 : v.toDouble();
}

}  // namespace cxTervixDevCombo

namespace {

void DevizaSettings(TcxLookupComboBox* Combo)
{
    Combo->SetKeyFieldNames(QStringLiteral("dev"));
    Combo->SetListColumns({{QStringLiteral("dev"), QStringLiteral("Dev.")},
                           {QStringLiteral("arfolyam"), QStringLiteral("Árfolyam")}});
    Combo->SetDropDownListStyle(lsFixedList);
    Combo->SetPopupSizeable(true);
    Combo->SetCaseInsensitive(true);
    Combo->SetListSource(cxTervixDevCombo::DevSource());
}

}  // namespace

TcxTervixDBDevizaCombo::TcxTervixDBDevizaCombo(QWidget* parent)
    : TcxDBLookupComboBox(parent)
{
    DevizaSettings(this);
    TervixComboTools::AddGlyphButton(this, QStringLiteral("Sablonok"), QStringLiteral("ADDGLYPH"), true);
    OnClick = [this](QObject*) { SetArfolyam(); };
}

void TcxTervixDBDevizaCombo::SetArfolyam()
{
    TDataSet* ds = DataBinding()->DataSet();
    // Outside edit and insert state a click leaves the stored rate alone; without a rate field
    // name there is nothing to write.
    if (!ds || !ds->Active() || (ds->State() != dsEdit && ds->State() != dsInsert) || FArfolyamMezo.isEmpty())
        return;
    TField* rate = ds->FindField(FArfolyamMezo);
    if (!rate)
        return;
    // The edit value is the currency code itself, because DevizaSettings makes dev the key field.
    rate->SetAsFloat(cxTervixDevCombo::GetDevizaArfolyam(EditValue().toString()));
}

void TcxTervixDBDevizaCombo::DoButtonClick(int index)
{
    if (index == 1) {
        if (cxTervixDevCombo::DevizaTorzsAction)
            cxTervixDevCombo::DevizaTorzsAction(cxTervixDevCombo::DevQuery());
    } else {
        TcxDBLookupComboBox::DoButtonClick(index);
    }
}

TcxTervixDevizaCombo::TcxTervixDevizaCombo(QWidget* parent)
    : TcxLookupComboBox(parent)
{
    DevizaSettings(this);
}
