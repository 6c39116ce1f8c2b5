/*
 * Runs a modal dialog in which one row of a dataset of template parts is picked for a wanted part.
 * TagValasztas creates the form and Beallitas hands it the datasets; the pick travels back as the
 * current row of Tagok, since the grid works on the caller's dataset through dsTagok.
 */
#include "quotes/autokalktagvalasztas.h"

#include "framework/nyomdaprofil.h"
#include "partners/partnerracs.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

#include <QLabel>

namespace AutoKalktagValasztas {

bool TagValasztas(TDataSet* Tagok, TDataSet* Igeny, int Oldal)
{
    std::unique_ptr<TAutoKalktagValasztasForm, TFormDeleter> f(CreateForm<TAutoKalktagValasztasForm>(nullptr));
    f->Beallitas(Tagok, Igeny, Oldal);
    // OK on an empty list counts as no choice, because there would be no current row for the
    // caller to read.
    return f->ShowModal() == mrOk && !Tagok->IsEmpty();
}

}  // namespace AutoKalktagValasztas

TAutoKalktagValasztasForm::TAutoKalktagValasztasForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsTagok = new TDataSource(this);
    dsTagok->setObjectName(QStringLiteral("dsTagok"));
    // Init passes dsTagok to the grid view, so the data source has to exist by now; its dataset
    // follows in Beallitas.
    Init();
}

TAutoKalktagValasztasForm::~TAutoKalktagValasztasForm() = default;

void TAutoKalktagValasztasForm::Init()
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    tvTagok = PartnerRacs::Nezet(cxGrid1, QStringLiteral("tvTagok"), dsTagok,
                                 {{"colGep", "gepnev", "Gép"},
                                  {"colOldal", "eredetioldal", "Oldal"},
                                  {"colMaxoldal", "maxoldal", "Oldal/ív"},
                                  {"colOldalar", "oldalar", "oldalar"}});
    // The cost per page is shown only to the test installation.
    if (TcxGridDBColumn* c = tvTagok->GetColumnByFieldName(QStringLiteral("oldalar")))
        c->SetVisible(TNyomdaProfil::Aktualis().AutokalkOldalarLathato());
}

void TAutoKalktagValasztasForm::Beallitas(TDataSet* Tagok, TDataSet* Igeny, int Oldal)
{
    dsTagok->SetDataSet(Tagok);
    // Reads from the row Igeny stands on; the labels are filled once and don't follow later moves.
    const auto s = [Igeny](const char* n) { return Igeny->FieldByName(QLatin1String(n))->AsString(); };
    lblTipusErtek->setText(s("tipusnev"));
    lblSzinErtek->setText(s("szin1") + QLatin1Char('+') + s("szin2"));
    lblFeluletErtek->setText(s("felulet"));
    lblAnyagErtek->setText(s("papirnev"));
    lblSulyErtek->setText(FloatToStr(Igeny->FieldByName(QStringLiteral("papirsuly"))->AsFloat()));
    lblOldalErtek->setText(QString::number(Oldal));
}
