/*
 * Splits one stock package into several new ones in a modal dialog. Csomag_Bontasa loads the
 * package with Megnyitas and shows the form once that has succeeded. The planned parts are kept in
 * a temporary table that the buttons edit by SQL, so after an edit q_lista has to be reopened, the
 * serial ranges recomputed and the total compared with the package. On OK, Bontas_Vegrehajtasa
 * books the old package out and the parts in with two vouchers inside one transaction, and the
 * codes of the new packages go back to the caller.
 */
#include "stock/items/variant/frmcsomagbonto.h"

#include "framework/tervixrovid.h"
#include "stock/documents/dmvirel.h"
#include "stock/items/variant/virelbizonylatdm.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmgetvalue.h"

#include <QLabel>

#include <cmath>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::R4;
inline bool Egesz(double x)
{
    // True for a value without a fractional part: 5 passes, 5.5 does not. Serial numbers count
    // pieces, so quantities that carry them are tested with this.
    return std::trunc(x) == x;
}
// A number as the program reads it; what does not read counts as -1.
inline double Szam(const QString& s)
{
    // As -1 is never a valid quantity here, the callers' single test for a value above 0 rejects
    // unreadable text, zero and negative input alike.
    return StrToFloatDef(s.trimmed(), -1);
}

}  // namespace

namespace frmCsomagBonto {

// Returns true after a completed split. The output list is emptied first, so on a false return the
// caller finds no codes left over from an earlier call.
bool Csomag_Bontasa(int aCsomagKod, QStringList& vUjCsomagKodok)
{
    vUjCsomagKodok.clear();
    std::unique_ptr<Tfrm_CsomagBonto, TFormDeleter> f(CreateForm<Tfrm_CsomagBonto>(nullptr));
    VirelBizonylatDM::Mozgas_Irany_Ellenorzes(TervixCommonTools::KAdmParam.csomagbont, L("csomag bontás"), {1});
    // Megnyitas fails when its query finds no row, which is the case for a deleted package as well
    // as for one whose quantity is no longer above 0.
    if (!f->Megnyitas(aCsomagKod)) {
        frmTervixMsgDialog::TervixShowMessage(L("Az adott csomag már nem létezik, vagy a mennyisége már nem 0!"));
        return false;
    }
    if (f->ShowModal() != mrOk)
        return false;
    // The codes are copied out while the form still exists; the unique_ptr destroys it on return.
    vUjCsomagKodok = f->UjCsomagKodok();
    return true;
}

}  // namespace frmCsomagBonto

Tfrm_CsomagBonto::Tfrm_CsomagBonto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    // The filter on mennyiseg makes a used-up package look the same as a missing one. The left
    // join keeps a package that has no location.
    q_csomag = CreateTervixQuery(this, L("select ce.*, el.nev as lokacio_nev from cikk_egyseg ce"
                                         " left join egyseg_lokacio el on (el.kod = ce.lokacio_kod)"
                                         " where ce.kod = :kod and ce.mennyiseg > 0"));
    QString sql;
    dmVirel::Lokacio_Alap_SQL(sql);
    q_lokacio = CreateTervixQuery(this, sql + L("order by el.nev"));
    dsCsomag = new TDataSource(this);
    dsCsomag->setObjectName(L("dsCsomag"));
    dsCsomag->SetDataSet(q_csomag);
    dsLokacio = new TDataSource(this);
    dsLokacio->SetDataSet(q_lokacio);

    // The list of new packages: a temporary table of the connection.
    TervixQuery::UniqueTempTableName(FSubTableName);
    // The id comes from FSzamlalo, which is decremented before an insert. Later rows therefore
    // have lower ids, and "order by id desc" lists them in the order they were added. The serial
    // columns may stay null, as they do for packages without serial numbers.
    TervixQuery::ExecSQLText(L("create temporary table ") + FSubTableName
                             + L(" (id integer primary key, cikk_kod integer, mennyiseg double precision,"
                                 " sorsz_tol bigint, sorsz_ig bigint)"));
    q_lista = CreateTervixQuery(this, L("select * from ") + FSubTableName + L(" order by id desc"));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(q_lista);

    setupUi(this);
    // This has to follow setupUi, because findChildren sees just the controls that already exist.
    for (TcxDBTextEdit* e : findChildren<TcxDBTextEdit*>())
        e->SetReadOnly(true);
    QFont vastag = eMennyiseg->font();
    vastag.setBold(true);
    eMennyiseg->setFont(vastag);
    cbLokacio->SetListSource(dsLokacio);
    cbLokacio->SetKeyFieldNames(L("kod"));
    cbLokacio->SetListColumns({{L("nev"), L("Név"), 0}});
    // The user cannot pick a location here. Megnyitas loads the package's own one into the
    // disabled control, and the split reads it back from there for the new packages.
    cbLokacio->setEnabled(false);
    const TGridColumns tvListaOszlopok = {
        {"mennyiseg", "Mennyiség"},
        {"sorsz_tol", "Sorszám (-tól)"},
        {"sorsz_ig", "Sorszám (-ig)"},
    };
    tvLista = CreateGridView(gridLista, L("tvLista"), dsLista, tvListaOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("id"), .ColumnPrefix = QStringLiteral("col_")});
    tvLista->OptionsView().SetGroupByBox(false);
    tvLista->OptionsData.Editing = false;
    btnBontas->setDefault(true);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnTorol1, &QPushButton::clicked, this, [this] { btnTorol1Click(); });
    connect(btnTorolMind, &QPushButton::clicked, this, [this] { btnTorolMindClick(); });
    connect(btnHozzaad, &QPushButton::clicked, this, [this] { btnHozzaadClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnMennyisegek, &QPushButton::clicked, this, [this] { btnMennyisegekClick(); });
    connect(btnBontasMennyisegre, &QPushButton::clicked, this, [this] { btnBontasMennyisegreClick(); });
    connect(btnBontasCsomagszamra, &QPushButton::clicked, this, [this] { btnBontasCsomagszamraClick(); });
    connect(btnBontas, &QPushButton::clicked, this, [this] { btnBontasClick(); });
    // The list is opened here because Megnyitas attaches display handlers to its fields, which it
    // looks up by name. No package is loaded yet, so Osszesites compares the empty list with a
    // quantity of 0.
    q_lista->Open();
    Osszesites();
}

Tfrm_CsomagBonto::~Tfrm_CsomagBonto()
{
    // The query is closed before its table is dropped. A failure of the database must not leave
    // the destructor, since an exception escaping from it would terminate the program.
    try {
        q_lista->Close();
        TervixQuery::DropTable(FSubTableName, true);
    } catch (const Exception&) {
        // The table goes with the session anyway.
    }
}

// Loads the package and returns false if there is none to split. It has to run before the dialog
// is shown: the quantity, the serial start, the location and the change stamp used later all come
// from this row.
bool Tfrm_CsomagBonto::Megnyitas(int aCsomagKod)
{
    q_csomag->Close();
    q_csomag->ParamByName(L("kod"))->SetAsInteger(aCsomagKod);
    q_csomag->Open();
    for (const char* m : {"sorsz_tol", "sorsz_ig"})
        q_csomag->FieldByName(L(m))->OnGetText = [](TField* f, QString& t, bool d) {
            dmVirel::dmVirel_Peldany()->OnSorszamGetText(f, t, d);
        };
    for (const char* m : {"sorsz_tol", "sorsz_ig"})
        q_lista->FieldByName(L(m))->OnGetText = [](TField* f, QString& t, bool d) {
            dmVirel::dmVirel_Peldany()->OnSorszamGetText(f, t, d);
        };
    if (q_csomag->IsEmpty())
        return false;
    // Kept for comparison at the time of the split, to notice that the package was changed while
    // the dialog was open.
    FModositva = q_csomag->FieldByName(L("modositva"))->AsVariant();
    q_lokacio->Close();
    q_lokacio->Open();
    cbLokacio->SetEditValue(q_csomag->FieldByName(L("lokacio_kod"))->AsVariant());
    Osszesites();
    return true;
}

// A package counts as serial-numbered when the start of its range is filled in. With no package
// loaded the answer is false.
bool Tfrm_CsomagBonto::Sorszamos() const
{
    return q_csomag->Active() && !q_csomag->IsEmpty() && !q_csomag->FieldByName(L("sorsz_tol"))->IsNull();
}

double Tfrm_CsomagBonto::CsomagMennyiseg() const
{
    // Without a loaded package the quantity is 0, which lets Osszesites run from the constructor.
    return q_csomag->Active() && !q_csomag->IsEmpty() ? q_csomag->FieldByName(L("mennyiseg"))->AsFloat() : 0.0;
}

// Also true for packages without serial numbers, where fractions are allowed. A serial-numbered
// package of 10.5 is refused with a message, as half a piece can have no number.
bool Tfrm_CsomagBonto::Sorszam_Ellenorzes()
{
    if (Sorszamos() && !Egesz(CsomagMennyiseg())) {
        frmTervixMsgDialog::TervixShowMessage(L("Sorszám csak egész mennyiségnél használható!"));
        return false;
    }
    return true;
}

int Tfrm_CsomagBonto::AktualisId() const
{
    // 0 means that there is no current row; Lista_Frissitese reads 0 in the same sense and then
    // does not position.
    return q_lista->Active() && !q_lista->IsEmpty() ? q_lista->FieldByName(L("id"))->AsInteger() : 0;
}

// Adds a part at the end of the list. The row has no serial range yet and q_lista does not show
// it, so callers have to follow with a refresh and Valtozas_Utan. After the call FSzamlalo holds
// the id of the new row.
void Tfrm_CsomagBonto::Sor_Hozzaadasa(double aMennyiseg)
{
    --FSzamlalo;
    TervixQuery::ExecSQLParams(L("insert into ") + FSubTableName
                                   + L(" (id, cikk_kod, mennyiseg) values (:id, :cikk, :m)"),
                               {L("id"), L("cikk"), L("m")},
                               {FSzamlalo, q_csomag->FieldByName(L("cikk_kod"))->AsInteger(), aMennyiseg});
}

void Tfrm_CsomagBonto::Lista_Uritese()
{
    TervixQuery::ExecSQLText(L("delete from ") + FSubTableName);
}

void Tfrm_CsomagBonto::Lista_Frissitese(int aPozicioId)
{
    // The rows are changed by separate SQL statements, not through this dataset, so it has to be
    // reopened to show them. That loses the position, which is restored by id when one is given.
    q_lista->Close();
    q_lista->Open();
    if (aPozicioId != 0)
        q_lista->Locate(L("id"), aPozicioId);
}

// Deals out the package's serial numbers to the parts without gaps, in list order. It recomputes
// the whole list, since changing or deleting one part shifts the ranges of those after it. It uses
// its own query, so the current row of the grid stays where it is.
void Tfrm_CsomagBonto::Ujraszamozas()
{
    if (!Sorszamos())
        return;
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select id, mennyiseg from ") + FSubTableName + L(" order by id desc")));
    q->Open();
    qint64 cur = q_csomag->FieldByName(L("sorsz_tol"))->AsLargeInt();
    for (; !q->Eof(); q->Next()) {
        // Both ends of a range belong to it, hence the -1. With a package starting at 101 and
        // parts of 3 and 2, the first gets 101-103 and the second 104-105.
        const qint64 ig = cur + std::llround(q->FieldByName(L("mennyiseg"))->AsFloat()) - 1;
        TervixQuery::ExecSQLParams(L("update ") + FSubTableName + L(" set sorsz_tol = :t, sorsz_ig = :i where id = :id"),
                                   {L("t"), L("i"), L("id")}, {cur, ig, q->FieldByName(L("id"))->AsInteger()});
        cur = ig + 1;
    }
}

// Sums the table with its own query, so the result does not depend on whether q_lista has been
// refreshed. FDifferencia, set here, is what later blocks the split.
void Tfrm_CsomagBonto::Osszesites()
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select sum(mennyiseg), count(*) from ") + FSubTableName));
    q->Open();
    const double osszeg = q->Fields()[0]->AsFloat();
    const int db = q->Fields()[1]->AsInteger();
    // Negative while parts are missing, positive when too much is listed: for a package of 10 with
    // parts of 3 and 4 it is -3.
    FDifferenciaErtek = R4(R4(osszeg) - CsomagMennyiseg());
    FDifferencia = FDifferenciaErtek != 0;
    lOsszesen->setText(L("Összesen: ") + FormatFloat(L(",##0.0000"), osszeg) + L(" Differencia: ")
                       + FormatFloat(L(",##0.0000"), FDifferenciaErtek) + L("[") + FloatToStr(FDifferenciaErtek)
                       + L("]") + L(" (") + FormatFloat(L(",##0."), db) + L(" db tétel)"));
    lOsszesen->setStyleSheet(FDifferencia ? L("color: red;") : L("color: black;"));
}

// Common end of the edits. The current id is read first because reopening loses it, and the
// renumbering comes before the refresh so that the grid shows the new ranges.
void Tfrm_CsomagBonto::Valtozas_Utan()
{
    const int id = AktualisId();
    if (Sorszamos() && Sorszam_Ellenorzes())
        Ujraszamozas();
    Lista_Frissitese(id);
    Osszesites();
}

// Gives the parts as text in list order: the quantity, followed by the range if there is one, for
// example "3 101-103".
QStringList Tfrm_CsomagBonto::Sorok() const
{
    QStringList r;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select mennyiseg, sorsz_tol, sorsz_ig from ") + FSubTableName + L(" order by id desc")));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        QString s = FloatToStr(q->Fields()[0]->AsFloat());
        if (!q->Fields()[1]->IsNull())
            s += L(" ") + q->Fields()[1]->AsString() + L("-") + q->Fields()[2]->AsString();
        r << s;
    }
    return r;
}

void Tfrm_CsomagBonto::btnTorol1Click()
{
    const int id = AktualisId();
    if (id != 0)
        TervixQuery::ExecSQLParams(L("delete from ") + FSubTableName + L(" where id = :id"), {L("id")}, {id});
    // The list has not been reopened yet, so the id read in there is still that of the deleted
    // row, and the positioning after the refresh finds no match.
    Valtozas_Utan();
}

void Tfrm_CsomagBonto::btnTorolMindClick()
{
    // Valtozas_Utan is not needed here, since an empty list has no ranges to renumber.
    Lista_Uritese();
    Lista_Frissitese(0);
    Osszesites();
}

void Tfrm_CsomagBonto::btnHozzaadClick()
{
    if (!Sorszam_Ellenorzes())
        return;
    QString s = L("0");
    if (!frmGetValue::GetStringValue(L("Mennyiség"), L("Mennyiség"), s, 12))
        return;
    const double m = Szam(s);
    // Written as a negated comparison so that a NaN would be rejected too. Unreadable text arrives
    // as -1 and fails here as well.
    if (!(m > 0) || !Egesz(m)) {
        frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen mennyiség!"));
        return;
    }
    Sor_Hozzaadasa(m);
    // Moves to the new row first. Valtozas_Utan then takes that row as the current one and returns
    // to it after its own refresh.
    Lista_Frissitese(FSzamlalo);
    Valtozas_Utan();
}

void Tfrm_CsomagBonto::btnModositClick()
{
    if (!Sorszam_Ellenorzes())
        return;
    const int id = AktualisId();
    if (id == 0)
        return;
    QString s = FloatToStr(q_lista->FieldByName(L("mennyiseg"))->AsFloat());
    if (!frmGetValue::GetStringValue(L("Mennyiség"), L("Mennyiség"), s, 12))
        return;
    const double m = R4(Szam(s));
    // A fraction is accepted for a package without serial numbers, but not where the quantity
    // determines a serial range.
    if (!(m > 0) || (Sorszamos() && !Egesz(m))) {
        frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen mennyiség!"));
        return;
    }
    TervixQuery::ExecSQLParams(L("update ") + FSubTableName + L(" set mennyiseg = :m where id = :id"),
                               {L("m"), L("id")}, {m, id});
    Valtozas_Utan();
}

// Reads one entered number and reports a bad one to the user itself, so the callers just ask again
// on false. vErtek is the value after R4, vNyers the number as typed. The outputs are set even
// when the result is false.
bool Tfrm_CsomagBonto::Ertek_Olvasasa(const QString& aSzoveg, double& vErtek, double& vNyers)
{
    vNyers = Szam(aSzoveg);
    vErtek = R4(vNyers);
    if (Sorszamos() && vErtek > 0 && !Egesz(vErtek)) {
        frmTervixMsgDialog::TervixShowMessage(L("A sorszám csak egész értékekkel használható!"));
        frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen érték!"));
        return false;
    }
    if (!(vErtek > 0)) {
        frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen érték!"));
        return false;
    }
    return true;
}

// Builds the list from quantities typed in one line. Bad input leads back to the prompt, and
// cancelling it is the way out that leaves the existing list untouched.
void Tfrm_CsomagBonto::btnMennyisegekClick()
{
    if (!Sorszam_Ellenorzes())
        return;
    const double q = CsomagMennyiseg();
    for (;;) {
        // The text is kept in a member, so the user can correct the last entry instead of typing
        // it again, also when the prompt is opened later.
        if (!frmGetValue::GetStringValue(L("Létrehozás mennyiségekre"),
                                         L("Írja be a mennyiségeket space-szel elválasztva"), FMennyisegekSzoveg, 250))
            return;
        if (FMennyisegekSzoveg.trimmed().isEmpty())
            continue;
        QList<double> tetelek;
        double osszeg = 0;
        bool jo = true;
        // Splitting at single spaces keeps empty pieces, so two spaces in a row give an empty
        // piece, which reads as -1 and is rejected.
        for (const QString& resz : FMennyisegekSzoveg.trimmed().split(QLatin1Char(' '))) {
            double e = 0, nyers = 0;
            if (!Ertek_Olvasasa(resz, e, nyers)) {
                jo = false;
                break;
            }
            tetelek << nyers;
            osszeg = R4(osszeg + e);
        }
        if (!jo)
            continue;
        // What the typed quantities leave over becomes one more part: for a package of 10, "3 4"
        // gives 3, 4 and 3. If they add up exactly, nothing is appended; if they exceed the
        // package, the prompt comes back.
        const double maradek = R4(q - osszeg);
        if (maradek < 0) {
            frmTervixMsgDialog::TervixShowMessage(
                Format(L("A részértékek összesenje nagyobb, mint a csomagé: %f <> %f!"), {osszeg, q}));
            continue;
        }
        if (maradek > 0)
            tetelek << maradek;
        // The old list is cleared once the whole input has been accepted, not earlier.
        Lista_Uritese();
        for (double t : tetelek)
            Sor_Hozzaadasa(t);
        break;
    }
    Lista_Frissitese(0);
    Valtozas_Utan();
}

// Splits into parts of a given size, the last one taking the rest. For a package of 10 and a size
// of 3 the parts are 3, 3, 3 and 1.
void Tfrm_CsomagBonto::btnBontasMennyisegreClick()
{
    if (!Sorszam_Ellenorzes())
        return;
    const double q = CsomagMennyiseg();
    QString s;
    double p = 0, nyers = 0;
    for (;;) {
        if (!frmGetValue::GetStringValue(L("Létrehozás mennyiségre"),
                                         L("Írja be bontást (hány darabonként akarja szétbontani a csomagot)"), s, 250))
            return;
        if (!Ertek_Olvasasa(s, p, nyers))
            continue;
        // The size must be below the package's quantity, otherwise the result would be a single
        // part.
        if (!(p < q)) {
            frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen érték!"));
            continue;
        }
        break;
    }
    Lista_Uritese();
    double osszeg = 0;
    while (osszeg < q) {
        Sor_Hozzaadasa(p);
        osszeg = R4(osszeg + p);
        const double maradt = R4(q - osszeg);
        // Shrinks the next part to what is left, so the sum cannot run past the package. After the
        // third 3 of 10, 1 is left and becomes the last part.
        if (p > maradt)
            p = maradt;
    }
    Lista_Frissitese(0);
    Valtozas_Utan();
}

// Splits into a given number of equal parts, so a package of 10 in 4 parts gives 2.5 each.
void Tfrm_CsomagBonto::btnBontasCsomagszamraClick()
{
    if (!Sorszam_Ellenorzes())
        return;
    const double q = CsomagMennyiseg();
    QString s;
    double c = 0, nyers = 0;
    for (;;) {
        if (!frmGetValue::GetStringValue(L("Létrehozás csomagszámra"),
                                         L("Írja be csomagszámot (hány csomagot akar létrehozni)"), s, 250))
            return;
        if (!Ertek_Olvasasa(s, c, nyers))
            continue;
        if (!(c < q)) {
            frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen érték!"));
            continue;
        }
        break;
    }
    const double d = R4(q / c);
    // Serial-numbered parts must be whole and larger than 1: 10 pieces can be split into 5 parts
    // of 2, but not into 4 of 2.5. A refusal ends the command without asking again, and the
    // current list stays.
    if (Sorszamos() && (!Egesz(d) || !(d > 1))) {
        frmTervixMsgDialog::TervixShowMessage(L("Sorszámozott termékek csak egész mennyiségekre bonthatóak!"));
        return;
    }
    Lista_Uritese();
    const int n = int(std::trunc(c));
    double osszeg = 0;
    for (int i = 0; i < n; ++i) {
        Sor_Hozzaadasa(d);
        osszeg = R4(osszeg + d);
    }
    // Equal shares need not add up to the package exactly. The difference goes onto the last part,
    // whose id is still in FSzamlalo; otherwise Osszesites would report a difference and the split
    // would be blocked.
    const double maradek = R4(q - osszeg);
    if (maradek != 0)
        TervixQuery::ExecSQLParams(L("update ") + FSubTableName + L(" set mennyiseg = :m where id = :id"),
                                   {L("m"), L("id")}, {R4(d + maradek), FSzamlalo});
    Lista_Frissitese(0);
    Valtozas_Utan();
}

// Does the booking and returns an empty string on success, otherwise the message to show.
// Exceptions from outside the two inner try blocks reach btnBontasClick.
QString Tfrm_CsomagBonto::Bontas_Vegrehajtasa()
{
    const QVariant lokacio = cbLokacio->EditValue();
    // The location must be set and must also be found in the location list.
    if (lokacio.isNull() || !q_lokacio->Locate(L("kod"), lokacio))
        return L("A helykód megadása kötelező!");
    // The total is computed again from the table, so the decision does not rest on an earlier
    // display. An empty list is refused separately from a difference.
    Osszesites();
    if (q_lista->IsEmpty() || FDifferencia) {
        QString s = L("Nincs megbontás, vagy differenciák vannak a teljes- és a részmennyiségek között!");
        if (FDifferencia)
            s += L(" A differencia: ") + FloatToStr(FDifferenciaErtek);
        return s;
    }
    const int kod = q_csomag->FieldByName(L("kod"))->AsInteger();
    std::unique_ptr<TTervixQuery> friss(CreateTervixQuery(nullptr, L("select 1")));
    TervixCommonTools::RekordMegnyitasKulccsal(friss.get(), L("cikk_egyseg"), L("kod"), kod, true, false);
    // A different stamp means that someone changed the package after it was loaded. The parts were
    // planned from the old data, so the split is refused.
    if (friss->FieldByName(L("modositva"))->AsVariant() != FModositva)
        return L("Az adott csomag már módosult a felvitel kezdete óta!");
    const int mozgas = TervixCommonTools::KAdmParam.csomagbont;
    std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(nullptr, L("select 1")));
    TervixCommonTools::RekordMegnyitasEntitas(cikk.get(), L("cikk"), q_csomag->FieldByName(L("cikk_kod"))->AsInteger(),
                                              false);
    double ar = 0;
    dmVirel::Tetel_Cikk_Ellenorzes_Es_Ar(mozgas, cikk.get(), nullptr, ar);
    const int cikkKod = cikk->FieldByName(L("kod"))->AsInteger();
    const QString cikkNev = cikk->FieldByName(L("nev"))->AsString();
    auto Mezo = [this](const char* m) { return q_csomag->FieldByName(L(m))->AsVariant(); };

    // The removal and the intake commit together or not at all.
    TPgTransaction tr(GlobalPgConnection.data());
    Tdm_VirelBizonylat ki;
    try {
        // First voucher: takes the whole package out under its existing code, with a negative
        // quantity. Its location, note and serial range come from the row loaded by Megnyitas.
        ki.Uj_Bizonylat(mozgas, TervixCommonTools::AktUserKod, true);
        TDataSet* t = ki.c_HelyiBizal();
        t->Append();
        t->FieldByName(L("CIKK"))->SetAsInteger(cikkKod);
        t->FieldByName(L("NEV"))->SetAsString(cikkNev);
        t->FieldByName(L("ERTEK"))->SetAsFloat(ar);
        t->FieldByName(L("MENNYISEG"))->SetAsFloat(-CsomagMennyiseg());
        t->FieldByName(L("egyseg_kod"))->SetAsInteger(kod);
        t->FieldByName(L("lokacio_kod"))->SetAsVariant(Mezo("lokacio_kod"));
        t->FieldByName(L("megjegyzes"))->SetAsVariant(Mezo("megjegyzes"));
        t->FieldByName(L("sorsz_tol"))->SetAsVariant(Mezo("sorsz_tol"));
        t->FieldByName(L("sorsz_ig"))->SetAsVariant(Mezo("sorsz_ig"));
        // The r_ fields receive a quantity of 0 and no serial range, while the location and the
        // note stay those of the package.
        t->FieldByName(L("r_MENNYISEG"))->SetAsFloat(0);
        t->FieldByName(L("r_lokacio_kod"))->SetAsVariant(Mezo("lokacio_kod"));
        t->FieldByName(L("r_megjegyzes"))->SetAsVariant(Mezo("megjegyzes"));
        t->FieldByName(L("r_sorsz_tol"))->Clear();
        t->FieldByName(L("r_sorsz_ig"))->Clear();
        t->Post();
        ki.SetCsomagBontas_Tortenik(true);
        ki.Bizonylat_Mentese(tr, true, -1, -1, QString());
    } catch (const Exception& e) {
        return L("Az eredeti csomag kivezetése nem sikerült. A hibaüzenet: ") + e.Message();
    }

    Tdm_VirelBizonylat be;
    try {
        // Second voucher: one line per part, in list order, with the same article and the same
        // ERTEK as the removal, so both sides are valued alike.
        be.Uj_Bizonylat(mozgas, TervixCommonTools::AktUserKod, false);
        TDataSet* t = be.c_HelyiBizal();
        // Walks the dataset behind the grid. It already holds the current quantities and ranges,
        // because the edits end with a refresh.
        for (q_lista->First(); !q_lista->Eof(); q_lista->Next()) {
            t->Append();
            t->FieldByName(L("CIKK"))->SetAsInteger(cikkKod);
            t->FieldByName(L("NEV"))->SetAsString(cikkNev);
            t->FieldByName(L("ERTEK"))->SetAsFloat(ar);
            t->FieldByName(L("MENNYISEG"))->SetAsFloat(q_lista->FieldByName(L("mennyiseg"))->AsFloat());
            // The new packages have no code yet, so -1 is passed; the codes are read from the
            // saved lines below.
            t->FieldByName(L("egyseg_kod"))->SetAsInteger(-1);
            t->FieldByName(L("lokacio_kod"))->SetAsVariant(lokacio);
            t->FieldByName(L("megjegyzes"))->SetAsVariant(Mezo("megjegyzes"));
            t->FieldByName(L("sorsz_tol"))->SetAsVariant(q_lista->FieldByName(L("sorsz_tol"))->AsVariant());
            t->FieldByName(L("sorsz_ig"))->SetAsVariant(q_lista->FieldByName(L("sorsz_ig"))->AsVariant());
            t->Post();
        }
        be.SetCsomagBontas_Tortenik(true);
        // Unlike the removal, the intake passes on the code of the split package along with its
        // partner and delivery number. A missing partner is passed as -1.
        be.Bizonylat_Mentese(tr, true, kod, Mezo("partner_kod").isNull() ? -1 : Mezo("partner_kod").toInt(),
                             Mezo("szallitoszam").toString());
    } catch (const Exception& e) {
        return L("Az új csomagok visszavezetése nem sikerült. A hibaüzenet: ") + e.Message();
    }
    tr.Commit();
    // The codes are collected after the commit, so a failed split leaves none behind.
    FUjCsomagKodok.clear();
    TDataSet* al = be.q_BizAl();
    for (al->First(); !al->Eof(); al->Next())
        FUjCsomagKodok << al->FieldByName(L("egyseg_kod"))->AsString();
    return QString();
}

// Any failure, whether a returned message or an exception, is shown and closes the dialog as
// cancelled, so the planned parts are lost and the user starts again. After success mrOk makes
// Csomag_Bontasa hand over the new codes.
void Tfrm_CsomagBonto::btnBontasClick()
{
    QString hiba;
    try {
        hiba = Bontas_Vegrehajtasa();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixShowMessage(L("Csomagbontási hiba: ") + L("\r") + e.Message());
        SetModalResult(mrCancel);
        return;
    }
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(hiba);
        SetModalResult(mrCancel);
        return;
    }
    frmTervixMsgDialog::TervixShowMessage(L("A megbontás sikerült!"));
    SetModalResult(mrOk);
}
