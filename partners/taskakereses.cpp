/*
 * Lets the user pick one job bag, quote or fault sheet from a list and returns its szam. The three
 * public pickers share Valasztas, which sets up the form, fills it through Szures, shows it and
 * reads the current row. KeresesSQL builds the list for each mode with the same column names, so
 * the grid, the search and the reading of the choice need no cases of their own. The partner
 * filter works on the name in edPartner; FPartnerKod below 1 clears that name.
 */
#include "partners/taskakereses.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "partners/tipkeres.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

#include <QCheckBox>
#include <QLineEdit>

namespace Taskakereses {

std::function<bool(int& PartnerKod)> PartnerValasztoMegnyitasProc;

TipKeres::TParameteresSQL KeresesSQL(int KeresesMod, const QString& PartnerNev, bool Aktiv)
{
    TipKeres::TParameteresSQL s;
    QString partnerFeltetel;
    // The condition is attached to the inner join of partner, where it filters like a where clause
    // and leaves the where free for Aktiv. In each query it must directly follow that join; after
    // a left join it would belong to the wrong table.
    if (!PartnerNev.isEmpty()) {
        partnerFeltetel = QStringLiteral(" and partner.company like :partnernev");
        s.Nevek << QStringLiteral("partnernev");
        s.Ertekek << TervixQuery::SQLLikeMinta(PartnerNev, true, true);
    }
    switch (KeresesMod) {
    case kmAjanlat:
        // The number is cast to text to serve as taskaszam, and the order within a year is by that
        // text: 1000 comes before 999. With Aktiv, coalesce keeps quotes whose mod has no jelzo
        // row, as they count as not closed.
        s.SQL = QStringLiteral(
                    "select ajanlat.szam, cast(ajanlat.kelt as date) as kelt, ajanlat.cim, ajanlat.partner,"
                    " cast(ajanlat.szam as varchar(10)) as taskaszam, false as terv, false as problema,"
                    " jelzo.nev as allapotnev, partner.company, ajanlat.userkod"
                    " from ajanlat join partner on partner.code = ajanlat.partner") +
                partnerFeltetel +
                QStringLiteral(" left join jelzo on jelzo.szam = ajanlat.mod") +
                (Aktiv ? QStringLiteral(" where not coalesce(jelzo.lezaras, false)") : QString()) +
                QStringLiteral(" order by extract(year from ajanlat.kelt), cast(ajanlat.szam as varchar(10))");
        break;
    case kmHibalap:
        // Here szam is the key of the isotetel row, while taskaszam is the number of its job bag,
        // so two sheets of one job bag show the same number but differ in szam. Aktiv has no
        // effect in this mode.
        s.SQL = QStringLiteral(
                    "select isotetel.kod as szam, cast(isotetel.kelt as date) as kelt, taska.cim, taska.partner,"
                    " taska.taskaszam, false as terv, false as problema, cast('' as varchar(15)) as allapotnev,"
                    " partner.company, isotetel.userkod"
                    " from isotetel join taska on taska.taskaszam = isotetel.taska"
                    " join partner on partner.code = taska.partner") +
                partnerFeltetel + QStringLiteral(" order by extract(year from isotetel.kelt), taska.taskaszam");
        break;
    // Serves kmTaska and any unknown mode. With Aktiv a job bag whose allapot is null drops out
    // too, because the comparison with 99 is not true for it.
    default:
        s.SQL = QStringLiteral(
                    "select taska.szam, cast(taska.kelt as date) as kelt, taska.cim, taska.partner, taska.taskaszam,"
                    " taska.terv, taska.problema, allapot.nev as allapotnev, partner.company, taska.userkod"
                    " from taska join partner on partner.code = taska.partner") +
                partnerFeltetel + QStringLiteral(" left join allapot on allapot.kod = taska.allapot") +
                (Aktiv ? QStringLiteral(" where taska.allapot < 99") : QString()) +
                QStringLiteral(" order by extract(year from taska.kelt), taska.taskaszam");
        break;
    }
    return s;
}

namespace {

// Kod is written only after OK on an existing row; in every other case the caller's value stays.
bool Valasztas(int Mod, int& Kod, int PartnerKod, bool Aktiv)
{
    std::unique_ptr<TTaskakeresesForm, TFormDeleter> f(CreateForm<TTaskakeresesForm>(nullptr));
    f->ModBeallitas(Mod);
    f->FPartnerKod = PartnerKod;
    {
        // ModBeallitas has to run before this, as it may clear the box. The signal is blocked
        // because toggled would run Szures before the start row and the partner name are set.
        const QSignalBlocker b(f->cbAktiv);
        f->cbAktiv->setChecked(Mod == kmTaska && Aktiv);
    }
    // Only job bags start on the caller's row. The other modes look for 0, and Szures goes to the
    // last row when that is not found.
    f->FUtolso_Elem_Kod = Mod == kmTaska ? Kod : 0;
    if (PartnerKod >= 1)
        f->edPartner->setText(TervixCommonTools::GetPartnerData(PartnerKod, true)->daCegnev());
    f->Szures();
    int szam = 0;
    if (f->ShowModal() != mrOk || !f->Valasztott(szam))
        return false;
    Kod = szam;
    return true;
}

}  // namespace

bool TaskaValasztas(int& Kod, int PartnerKod, bool CsakAktiv)
{
    return Valasztas(kmTaska, Kod, PartnerKod, CsakAktiv);
}

bool AjanlatValasztas(int& Szam, int PartnerKod)
{
    return Valasztas(kmAjanlat, Szam, PartnerKod, false);
}

bool HibalapValasztas(int& Kod, int PartnerKod)
{
    return Valasztas(kmHibalap, Kod, PartnerKod, false);
}

}  // namespace Taskakereses

using Taskakereses::KeresesSQL;
using Taskakereses::PartnerValasztoMegnyitasProc;
using Taskakereses::kmAjanlat;
using Taskakereses::kmHibalap;

TTaskakeresesForm::TTaskakeresesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qLista = CreateTervixQuery(this, QString());
    qLista->setObjectName(QStringLiteral("qLista"));
    qLista->SetChangeScreenCursorOnOpen(true);
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    dsLista->SetDataSet(qLista);

    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);

    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsLista,
                                    {{"colSzam", "taskaszam", "Szám"}, {"colPartner", "company", "Partner"},
                                     {"colCim", "cim", "Cím"}, {"colKelt", "kelt", "Kelt"},
                                     {"colAllapot", "allapotnev", "Állapot"}});
    TableView1->FilterRow().SetVisible(true);
    // A double click closes the window like OK; the choice is then read from the current row.
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        SetModalResult(mrOk);
    };

    connect(cbAktiv, &QCheckBox::toggled, this, [this] { Szures(); });
    // textEdited reports typing by the user, not a text set by the program.
    connect(edKeresett, &QLineEdit::textEdited, this, [this](const QString& t) { KeresettChange(t); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { PartnerClick(); });
    connect(btnPartnerSzuresKi, &QPushButton::clicked, this, [this] { PartnerSzuresKiClick(); });
}

TTaskakeresesForm::~TTaskakeresesForm() = default;

void TTaskakeresesForm::ModBeallitas(int AKeresesMod)
{
    KeresesMod = AKeresesMod;
    switch (KeresesMod) {
    case kmAjanlat:
        SetCaption(QStringLiteral("Ajánlat keresés"));
        break;
    case kmHibalap:
        SetCaption(QStringLiteral("Hibalap keresés"));
        break;
    default:
        SetCaption(QStringLiteral("Táska keresés"));
        break;
    }
    // Fault sheets have no state in their query, so the column and the box for open items are
    // hidden.
    const bool hibalap = KeresesMod == kmHibalap;
    TableView1->FindItemByName(QStringLiteral("colAllapot"))->SetVisible(!hibalap);
    cbAktiv->setVisible(!hibalap);
    if (hibalap || KeresesMod == kmAjanlat) {
        // Unticked without a signal, so that setting the mode does not open the list yet; that is
        // left to the caller's Szures.
        const QSignalBlocker b(cbAktiv);
        cbAktiv->setChecked(false);
    }
}

void TTaskakeresesForm::Szures()
{
    // The current row is noted before the query closes. On the first call the query is still
    // closed, and the start row given by the caller stays in force.
    if (qLista->Active() && !qLista->IsEmpty())
        FUtolso_Elem_Kod = qLista->FieldByName(QStringLiteral("szam"))->AsInteger();
    if (FPartnerKod < 1)
        edPartner->clear();
    const TipKeres::TParameteresSQL s =
        KeresesSQL(KeresesMod, edPartner->text(), KeresesMod != kmHibalap && cbAktiv->isChecked());
    qLista->Close();
    qLista->SetSQLText(s.SQL);
    // The parameters belong to the text just set, so they are bound after SetSQLText and before
    // Open.
    s.Kotes(qLista);
    qLista->Open();
    // If row 120 was current and the new filter drops it, the list goes to its last row, the
    // latest by its order.
    if (!qLista->Locate(QStringLiteral("szam"), FUtolso_Elem_Kod))
        qLista->Last();
}

void TTaskakeresesForm::KeresettChange(const QString& Text)
{
    // Moves to the first number beginning with the text, "12" finding 1204 for example; no row is
    // hidden. Clearing the text leaves the row where it is.
    if (!Text.isEmpty())
        qLista->Locate(QStringLiteral("taskaszam"), Text, TLocateOptions(loCaseInsensitive) | loPartialKey);
}

void TTaskakeresesForm::PartnerClick()
{
    // The picker works on a copy, so a cancelled choice leaves the present filter alone.
    int kod = FPartnerKod;
    if (!PartnerValasztoMegnyitasProc || !PartnerValasztoMegnyitasProc(kod))
        return;
    FPartnerKod = kod;
    edPartner->setText(TervixCommonTools::GetPartnerData(kod, true)->daCegnev());
    Szures();
}

void TTaskakeresesForm::PartnerSzuresKiClick()
{
    FPartnerKod = 0;
    Szures();
}

bool TTaskakeresesForm::Valasztott(int& Szam) const
{
    if (!qLista->Active() || qLista->IsEmpty())
        return false;
    // This is the key column szam, which may differ from the number shown in the grid.
    Szam = qLista->FieldByName(QStringLiteral("szam"))->AsInteger();
    return true;
}
