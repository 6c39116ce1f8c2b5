/*
 * Fills a client dataset with the PDF files of one folder, shows it in a read-only grid, and links
 * the focused file to matching taska rows with a single insert. PartnerFajlokMegnyitas checks the
 * folder, then calls Megnyitas before the modal show, because the button handler needs the partner
 * code and the rows set there. Only FajlCsatolasa writes to the database; the handler collects its
 * arguments from the current row and reports the returned count.
 */
#include "partners/borvintapartnerfajlok.h"

#include "communication/attachments/fajlok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QDir>
#include <QFileInfo>

namespace BorvintaPartnerFajlok {

int FajlCsatolasa(int PartnerKod, const QString& Cikkszam, const QString& Verzio, const QString& Utvonal)
{
    // One insert from a select makes a fajlok row for each taska row that matches partner, article
    // and version, so the result is the count of new rows. With three matching rows of which one
    // already has this path it returns 2, and a second call returns 0. The test compares the full
    // path, so the same file under another path counts as a different one.
    return TervixQuery::ExecSQLParams(
        QStringLiteral("insert into fajlok (tipus, kod, file, nev, usernev)\n"
                       "select 'TSK', taska.szam, cast(:file as text), cast(:nev as varchar), cast(:usernev as varchar) from taska\n"
                       "where taska.partner = :partner and taska.cikkszam = :cikkszam and taska.tas_verzio = :verzio\n"
                       " and not exists (select 1 from fajlok where fajlok.tipus = 'TSK' and fajlok.kod = taska.szam\n"
                       "  and fajlok.file = :file)"),
        {QStringLiteral("file"), QStringLiteral("nev"), QStringLiteral("usernev"), QStringLiteral("partner"),
         QStringLiteral("cikkszam"), QStringLiteral("verzio")},
        {Utvonal, QFileInfo(Utvonal).fileName(), TervixCommonTools::CurUserData.nev, PartnerKod, Cikkszam, Verzio});
}

void PartnerFajlokMegnyitas(int PartnerKod, const QString& Mappa)
{
    if (Mappa.trimmed().isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Nincs megadva a könyvtár!"));
        return;
    }
    std::unique_ptr<TBorvintaPartnerFajlokForm> f(CreateForm<TBorvintaPartnerFajlokForm>(nullptr));
    f->Megnyitas(PartnerKod, Mappa.trimmed());
    f->ShowModal();
}

}  // namespace BorvintaPartnerFajlok

TBorvintaPartnerFajlokForm::TBorvintaPartnerFajlokForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);

    Fajlok = new TClientDataSet(this);
    Fajlok->setObjectName(QStringLiteral("Fajlok"));
    FajlokSource = new TDataSource(this);
    FajlokSource->SetDataSet(Fajlok);
    const TGridColumns TableView1Oszlopok = {
        {"fajlnev", "Fájl"},
        {"cikkszam", "Cikkszám"},
        {"verzio", "Verzió"},
        {"meret_egyeb", "Méret"},
    };
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), FajlokSource, TableView1Oszlopok,
        {.GroupByBox = true, .ReadOnly = true, .KeyFieldNames = QStringLiteral("kod"), .ColumnPrefix = QStringLiteral("col_")});
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnCsatolas, &QPushButton::clicked, this, [this] { CsatolasClick(); });
}

TBorvintaPartnerFajlokForm::~TBorvintaPartnerFajlokForm() = default;

void TBorvintaPartnerFajlokForm::Megnyitas(int PartnerKod, const QString& Mappa)
{
    FPartnerKod = PartnerKod;
    FMappa = Mappa;
    Fajlok::MappaPDFLista({Mappa}, Fajlok);
}

void TBorvintaPartnerFajlokForm::CsatolasClick()
{
    if (!Fajlok->Active() || Fajlok->IsEmpty())
        return;
    const QString fajl = Fajlok->FieldByName(QStringLiteral("fajlnev"))->AsString();
    // An absolute fajlnev is used as it is; otherwise it is joined to the row's mappa field, so
    // "a.pdf" in "/p/12" gives "/p/12/a.pdf". The duplicate test in FajlCsatolasa depends on the
    // path being built the same way each time.
    const QString utvonal = QFileInfo(fajl).isAbsolute()
                                ? fajl
                                : QDir(Fajlok->FieldByName(QStringLiteral("mappa"))->AsString()).filePath(fajl);
    const int db = BorvintaPartnerFajlok::FajlCsatolasa(FPartnerKod, Fajlok->FieldByName(QStringLiteral("cikkszam"))->AsString(),
                                                        Fajlok->FieldByName(QStringLiteral("verzio"))->AsString(), utvonal);
    frmTervixMsgDialog::TervixShowMessage(QString::number(db) + QStringLiteral(" táskához kapcsolva"));
}
