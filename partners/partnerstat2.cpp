/*
 * Selects partners by rating, contact user, company and financial figures, and lists them in a
 * grid with this year's job-bag and invoice figures. The filter dialog copies its controls into a
 * plain TSzuroBemenet, the check turns that into the shared PartnerStat2Filter, and the statistics
 * window reads that record at each refresh. A refresh has two steps: a query on the partner table
 * yields the codes, then one larger statement computes the aggregates for those codes and applies
 * the bounds that depend on them. In the filter -1 means that a condition is off, so the steps
 * have to keep it apart from real values.
 */
#include "partners/partnerstat2.h"

#include "base/kxdstools.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"
#include "ui/tervixcimkecombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>

// The conditions start at -1, so until a filter is accepted in the dialog a refresh selects every
// partner.
TPartnerStat2FilterRecord PartnerStat2Filter;

namespace PartnerStat2 {

std::function<void(int PartnerKod)> PartnerValasztoMegnyitasProc;

namespace {

// A ticked range takes the texts that are not empty over -1 and is valid
// only with both bounds at least 0 and in order.
bool Tartomany(const TSzuroBemenet::TTartomany& T, double& Also, double& Felso)
{
    // Both bounds are reset before the tick is looked at, so a bound left from an earlier filter
    // cannot stay active.
    Also = -1;
    Felso = -1;
    if (!T.Bejelolt)
        return true;
    for (auto [szoveg, ertek] : {std::pair{&T.Also, &Also}, std::pair{&T.Felso, &Felso}}) {
        const QString s = szoveg->trimmed();
        // An empty text leaves -1 in place, which the final test rejects: a ticked range of "10"
        // and "" becomes 10 and -1 and fails, while "5" and "5" passes.
        if (s.isEmpty())
            continue;
        double d = 0;
        if (!TryStrToFloat(s, d))
            return false;
        *ertek = d;
    }
    return Also >= 0 && Felso >= 0 && Also <= Felso;
}

}  // namespace

// Fills F step by step and returns at the first failing check, so after false F holds a mix of new
// and old values; OKClick passes a copy. A condition that is not ticked is set to -1, which clears
// what an earlier run left. Fields without a counterpart in Be, such as SDate, are not touched.
bool SzuroBeolvasas(const TSzuroBemenet& Be, TPartnerStat2FilterRecord& F, QString& Hiba)
{
    F.KeredkedoKod = -1;
    if (Be.Kereskedo) {
        // A ticked box with nothing picked arrives as -1 and is an error; let through, it would
        // silently switch the condition off.
        if (Be.KereskedoKod < 0) {
            Hiba = QStringLiteral("Hibás név!");
            return false;
        }
        F.KeredkedoKod = Be.KereskedoKod;
    }
    F.MinositesiKod = -1;
    if (Be.Minosites) {
        if (Be.MinositesKod < 0) {
            Hiba = QStringLiteral("Hibás minősítés!");
            return false;
        }
        F.MinositesiKod = Be.MinositesKod;
    }
    // Ties each range to the two filter fields it fills, by reference into F, and to its message.
    // The order here is the order of the checks, so with two wrong ranges the user sees the
    // message of the earlier one.
    const struct {
        const TSzuroBemenet::TTartomany& T;
        double &Also, &Felso;
        const char* Uzenet;
    } tartomanyok[] = {
        {Be.Arbevetel, F.ps_arbevetel_1, F.ps_arbevetel_2, "Érvénytelen árbevételi értékek!"},
        {Be.Eredmeny, F.ps_eredmeny_1, F.ps_eredmeny_2, "Érvénytelen eredmény értékek!"},
        {Be.SajatToke, F.ps_sajateszkoz_1, F.ps_sajateszkoz_2, "Érvénytelen saját eszköz értékek!"},
        {Be.EgyebEszkoz, F.ps_egyebeszkoz_1, F.ps_egyebeszkoz_2, "Érvénytelen egyéb eszköz értékek!"},
        {Be.Megrendeles, F.c_megrallomany_1, F.c_megrallomany_2, "Érvénytelen megrendelés állomány értékek!"},
        {Be.Kesedelem, F.c_kesednapok_1, F.c_kesednapok_2, "Érvénytelen késedelmes napok átlag értékek!"},
    };
    for (const auto& t : tartomanyok) {
        if (!Tartomany(t.T, t.Also, t.Felso)) {
            Hiba = QString::fromUtf8(t.Uzenet);
            return false;
        }
    }
    F.PartnerCegKod = -1;
    if (Be.CegLathato && Be.Ceg) {
        if (Be.CegIndex < 0) {
            Hiba = QStringLiteral("Válasszon céget!");
            return false;
        }
        // The position in the company list, counted from 0, is itself the code: picking the second
        // company gives 1, which is later compared with cegkod.
        F.PartnerCegKod = Be.CegIndex;
    }
    const struct {
        bool Minosites;
        int Kod;
        bool Ev;
        int EvErtek;
        int &KodCel, &EvCel;
        const char* Uzenet;
    } minositesek[] = {
        {Be.CegMinosites, Be.CegMinositesKod, Be.CegEv, Be.CegEvErtek, F.partcegmin_kod, F.partcegmin_datum,
         "Érvénytelen cég minősítés!"},
        {Be.EljMinosites, Be.EljMinositesKod, Be.EljEv, Be.EljEvErtek, F.parteljmin_kod, F.parteljmin_datum,
         "Érvénytelen cég eljárás!"},
    };
    // The code and the year are separate conditions with one message. A year may be ticked alone:
    // 2020 without a code gives KodCel -1 and EvCel 2020.
    for (const auto& m : minositesek) {
        m.KodCel = -1;
        m.EvCel = -1;
        if (m.Minosites) {
            if (m.Kod < 0) {
                Hiba = QString::fromUtf8(m.Uzenet);
                return false;
            }
            m.KodCel = m.Kod;
        }
        if (m.Ev) {
            if (m.EvErtek <= 0) {
                Hiba = QString::fromUtf8(m.Uzenet);
                return false;
            }
            m.EvCel = m.EvErtek;
        }
    }
    return true;
}

// Collects the conditions that are on, keeping nevek and ertekek in step so that the binding loop
// can pair them by index. The order-volume and payment-day bounds are not handled here, because
// they need the aggregates of StatisztikaSQL.
QList<int> KivalasztottPartnerek(const TPartnerStat2FilterRecord& F)
{
    // Each condition is fixed text; only the values are bound.
    QStringList feltetelek, nevek;
    QVariantList ertekek;
    auto egyenlo = [&](const char* Mezo, int Ertek, const char* Param) {
        if (Ertek == -1)
            return;
        feltetelek << QStringLiteral("%1 = :%2").arg(QLatin1String(Mezo), QLatin1String(Param));
        nevek << QLatin1String(Param);
        ertekek << Ertek;
    };
    auto tartomany = [&](const char* Mezo, double Also, double Felso) {
        // Each bound becomes its own condition, with a parameter named after the column: 100 to
        // 500 on ps_arbevetel gives ps_arbevetel >= :ps_arbevetel_1 and ps_arbevetel <=
        // :ps_arbevetel_2. Rows where the column is null fail the test and drop out.
        for (auto [ertek, jel, vege] : {std::tuple{Also, ">=", "_1"}, std::tuple{Felso, "<=", "_2"}}) {
            if (ertek == -1)
                continue;
            const QString p = QLatin1String(Mezo) + QLatin1String(vege);
            feltetelek << QStringLiteral("%1 %2 :%3").arg(QLatin1String(Mezo), QLatin1String(jel), p);
            nevek << p;
            ertekek << ertek;
        }
    };
    // Rows where partmintipus_cegmin is null or 0 count as unrated and are excluded as soon as one
    // of the minosites conditions is on.
    const QString ertekelt = QStringLiteral("coalesce(partmintipus_cegmin, 0) <> 0");
    auto minosites = [&](const char* Mezo, int Ertek, const char* Param, bool Ev) {
        if (Ertek == -1)
            return;
        feltetelek << (Ev ? QStringLiteral("extract(year from %1) = :%2") : QStringLiteral("%1 = :%2"))
                              .arg(QLatin1String(Mezo), QLatin1String(Param))
                   << ertekelt;
        nevek << QLatin1String(Param);
        ertekek << Ertek;
    };
    egyenlo("partmintip_kod", F.MinositesiKod, "minositeskod");
    egyenlo("ugyintezo", F.KeredkedoKod, "kereskedokod");
    tartomany("ps_arbevetel", F.ps_arbevetel_1, F.ps_arbevetel_2);
    tartomany("ps_eredmeny", F.ps_eredmeny_1, F.ps_eredmeny_2);
    tartomany("ps_sajateszkoz", F.ps_sajateszkoz_1, F.ps_sajateszkoz_2);
    tartomany("ps_egyebeszkoz", F.ps_egyebeszkoz_1, F.ps_egyebeszkoz_2);
    minosites("partcegmin_kod", F.partcegmin_kod, "cegminkod", false);
    minosites("parteljmin_kod", F.parteljmin_kod, "eljminkod", false);
    minosites("partcegmin_datum", F.partcegmin_datum, "cegminev", true);
    minosites("parteljmin_datum", F.parteljmin_datum, "eljminev", true);
    egyenlo("cegkod", F.PartnerCegKod, "cegkod");
    // Each rating condition adds the same ertekelt text, so with three of them on it would stand
    // there three times. The other conditions differ in column or parameter name, so none of them
    // is lost.
    feltetelek.removeDuplicates();

    QString sql = QStringLiteral("select code from partner");
    if (!feltetelek.isEmpty())
        sql += QStringLiteral(" where ") + feltetelek.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by code");
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
    for (int i = 0; i < nevek.size(); ++i)
        q->ParamByName(nevek[i])->SetValue(ertekek[i]);
    q->Open();
    QList<int> kodok;
    for (; !q->Eof(); q->Next())
        kodok << q->Fields()[0]->AsInteger();
    return kodok;
}

// Both subqueries group by partner, so joining them cannot multiply a partner's row. A partner
// without job bags or invoices this year has null figures: it stays in the list while the bounds
// are -1, but drops out once one is set, since a comparison with null is not true.
QString StatisztikaSQL()
{
    // The payment method's name is picked from the array by position: PostgreSQL counts from 1,
    // and a fizmod outside the array gives null. Invoices flagged storno or stornozott are left
    // out, as are those where a flag is null, and avg skips invoices whose fizetes is null.
    return QStringLiteral(
        "with taskak as (\n"
        "  select partner, count(szam) as db, sum(szamlazni * ear) as ft from taska\n"
        "  where kelt >= date_trunc('year', now()) and kelt <= now() group by partner),\n"
        "szamlak as (\n"
        "  select partner, count(*) as db, round(avg(fizetes - kelt)) as atlagnap, sum(netto) as netto\n"
        "  from szamfo where not storno and not stornozott\n"
        "   and kelt >= date_trunc('year', now()) and kelt <= now() group by partner)\n"
        "select partner.*, part_mintipus.minosites_kod, part_mintipus.minosites_nev,\n"
        " (cast(:fizmodnevek as text[]))[partner.fizmod] as fizmod_nev, partner.nap as fizmod_nap,\n"
        " felhasznalo.nev as ugyintezo_nev, cegmin.nev as cegminnev, eljmin.nev as eljminnev,\n"
        " taskak.ft as eredmenyft, szamlak.atlagnap,\n"
        " coalesce(partner.partmintipus_cegmin, 0) <> 0 as minositvevan\n"
        "from partner\n"
        "left join part_mintipus on part_mintipus.kod = partner.partmintip_kod\n"
        "left join felhasznalo on felhasznalo.kod = partner.ugyintezo\n"
        "left join tervixszotar cegmin on cegmin.kod = partner.partcegmin_kod\n"
        "left join tervixszotar eljmin on eljmin.kod = partner.parteljmin_kod\n"
        "left join taskak on taskak.partner = partner.code\n"
        "left join szamlak on szamlak.partner = partner.code\n"
        "where partner.code = any(cast(:kodok as integer[]))\n"
        " and (cast(:megr1 as double precision) = -1 or taskak.ft >= :megr1)\n"
        " and (cast(:megr2 as double precision) = -1 or taskak.ft <= :megr2)\n"
        " and (cast(:kesed1 as double precision) = -1 or szamlak.atlagnap >= :kesed1)\n"
        " and (cast(:kesed2 as double precision) = -1 or szamlak.atlagnap <= :kesed2)\n"
        "order by partner.company, partner.code");
}

void StatisztikaParameterek(TTervixQuery* Q, const TPartnerStat2FilterRecord& F, const QList<int>& Kodok)
{
    QStringList kodok;
    for (int k : Kodok)
        kodok << QString::number(k);
    // Codes 3 and 17 become the text {3,17}; without codes it is {}, a valid empty array that
    // matches no partner.
    Q->ParamByName(QStringLiteral("kodok"))->SetAsString(u'{' + kodok.join(u',') + u'}');
    // The payment methods' names by code (1..n), as an array literal of quoted texts.
    QStringList nevek;
    std::unique_ptr<TTervixClientDataSet> modok(dmKonstansok::FizetesiModokDataSet(nullptr));
    // The position in the array stands for the code, so the rows have to arrive in code order
    // without gaps; a missing row would shift the names after it.
    for (modok->First(); !modok->Eof(); modok->Next()) {
        QString n = modok->FieldByName(QStringLiteral("nev"))->AsString();
        // Backslashes are doubled first; in the other order the ones added before the quotes would
        // be doubled too and break the literal. The outer quotes keep a comma inside a name from
        // splitting it.
        n.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        nevek << u'"' + n + u'"';
    }
    Q->ParamByName(QStringLiteral("fizmodnevek"))->SetAsString(u'{' + nevek.join(u',') + u'}');
    // A bound that is off goes in as -1 and the statement's own test skips it, so the SQL text is
    // the same for every filter.
    Q->ParamByName(QStringLiteral("megr1"))->SetAsFloat(F.c_megrallomany_1);
    Q->ParamByName(QStringLiteral("megr2"))->SetAsFloat(F.c_megrallomany_2);
    Q->ParamByName(QStringLiteral("kesed1"))->SetAsFloat(F.c_kesednapok_1);
    Q->ParamByName(QStringLiteral("kesed2"))->SetAsFloat(F.c_kesednapok_2);
}

}  // namespace PartnerStat2

// --- Filter dialog -------------------------------------------------------------------------

Tfrm_PartnerStat2Szuro::Tfrm_PartnerStat2Szuro(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);

    for (TcxTextEdit* e : {edArbevetel1, edArbevetel2, edEredmeny1, edEredmeny2, edSajatToke1, edSajatToke2,
                           edEgyebEszkoz1, edEgyebEszkoz2, edMegrendeles1, edMegrendeles2, edKesedelem1,
                           edKesedelem2})
        e->SetText(QString());
    // The dictionary filters are set before ListakFrissitese, which refreshes both boxes.
    cmbCegMin->SetSzuro(QStringLiteral("partcegmin"));
    cmbEljMin->SetSzuro(QStringLiteral("partmineljaras"));
    ListakFrissitese();
    const TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    grpCeg->setVisible(ny.TobbCeg);
    if (ny.TobbCeg) {
        cmbCeg->addItems(ny.CegNevekLista);
        cmbCeg->setCurrentIndex(cmbCeg->count() > 0 ? 0 : -1);
    }
    pcSzuro->setCurrentIndex(0);
    btnMegsem->SetModalResult(mrCancel);
    // Cancel closes through its modal result; OK runs OKClick, which sets none, so a failed check
    // does not end the dialog.
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
}

Tfrm_PartnerStat2Szuro::~Tfrm_PartnerStat2Szuro() = default;

// Each item carries its kod as item data, which Bemenet reads back. Refilling also resets the
// picks.
void Tfrm_PartnerStat2Szuro::ListakFrissitese()
{
    cmbMinosites->clear();
    cmbKereskedo->clear();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select kod, minosites_nev from part_mintipus order by minosites_nev")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cmbMinosites->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    cmbMinosites->setCurrentIndex(-1);
    q.reset(CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from felhasznalo where x_aktiv order by nev")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cmbKereskedo->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    // findData gives -1 when the current user is not among the active ones, which leaves nothing
    // picked.
    cmbKereskedo->setCurrentIndex(cmbKereskedo->findData(TervixCommonTools::AktUserKod));
    cmbCegMin->RefreshList();
    cmbEljMin->RefreshList();
}

PartnerStat2::TSzuroBemenet Tfrm_PartnerStat2Szuro::Bemenet() const
{
    auto kod = [](const QComboBox* c) { return c->currentIndex() < 0 ? -1 : c->currentData().toInt(); };
    auto szotar = [](const TcxSzotarComboBox* c) {
        const QVariant v = c->EditValue();
        // An empty value has to become -1, since toInt would make it 0, which the check accepts as
        // a picked code.
        return v.isNull() || !v.isValid() ? -1 : v.toInt();
    };
    auto tart = [](const QCheckBox* c, const TcxTextEdit* a, const TcxTextEdit* f) {
        return PartnerStat2::TSzuroBemenet::TTartomany{c->isChecked(), a->Text(), f->Text()};
    };
    PartnerStat2::TSzuroBemenet b;
    b.Kereskedo = cbKereskedo->isChecked();
    b.KereskedoKod = kod(cmbKereskedo);
    b.Minosites = cbMinosites->isChecked();
    b.MinositesKod = kod(cmbMinosites);
    b.Arbevetel = tart(cbArbevetel, edArbevetel1, edArbevetel2);
    b.Eredmeny = tart(cbEredmeny, edEredmeny1, edEredmeny2);
    b.SajatToke = tart(cbSajatToke, edSajatToke1, edSajatToke2);
    b.EgyebEszkoz = tart(cbEgyebEszkoz, edEgyebEszkoz1, edEgyebEszkoz2);
    b.Megrendeles = tart(cbMegrendeles, edMegrendeles1, edMegrendeles2);
    b.Kesedelem = tart(cbKesedelem, edKesedelem1, edKesedelem2);
    // isHidden tells whether the group itself was hidden; isVisible would also be false while a
    // parent is not on screen, and a ticked company condition would then be ignored.
    b.CegLathato = !grpCeg->isHidden();
    b.Ceg = cbCeg->isChecked();
    b.CegIndex = cmbCeg->currentIndex();
    b.CegMinosites = cbCegMinosites->isChecked();
    b.CegMinositesKod = szotar(cmbCegMin);
    b.CegEv = cbCegEv->isChecked();
    b.CegEvErtek = seCegEv->value();
    b.EljMinosites = cbEljMinosites->isChecked();
    b.EljMinositesKod = szotar(cmbEljMin);
    b.EljEv = cbEljEv->isChecked();
    b.EljEvErtek = seEljEv->value();
    return b;
}

void Tfrm_PartnerStat2Szuro::OKClick()
{
    QString hiba;
    // The check works on a copy, so a rejected input leaves the shared filter as it was.
    TPartnerStat2FilterRecord f = PartnerStat2Filter;
    if (!PartnerStat2::SzuroBeolvasas(Bemenet(), f, hiba)) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return;
    }
    // This has to come before the window opens, because Frissites reads the shared record.
    PartnerStat2Filter = f;
    frmPartnerStat2::PartnerStatMegnyitas();
}

// --- Statistics window -----------------------------------------------------------------

Tfrm_PartnerStat2::Tfrm_PartnerStat2(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);

    // Only created here, with the form as owner; Frissites binds and opens it.
    FPartstat2_Vegleges = CreateTervixQuery(this, PartnerStat2::StatisztikaSQL());
    FPartstat2_Vegleges->setObjectName(QStringLiteral("FPartstat2_Vegleges"));
    VeglegesSource = new TDataSource(this);
    VeglegesSource->setObjectName(QStringLiteral("VeglegesSource"));
    VeglegesSource->SetDataSet(FPartstat2_Vegleges);

    // The field names have to match the output columns of StatisztikaSQL, whether they come from
    // partner.* or are aliases such as eredmenyft.
    const TGridColumns TableView1Oszlopok = {
        {"company", "Cég neve"},
        {"minosites_kod", "Min."},
        {"minosites_nev", "Minősítés"},
        {"cg", "Cégjegyzékszám"},
        {"adoszam", "Adószám"},
        {"zip", "I.sz."},
        {"city", "Város"},
        {"street", "Utca"},
        {"ugyintezo_nev", "Kapcsolattartó"},
        {"aszf", "Ászf?"},
        {"aszflejar", "Ászf érv."},
        {"fizmod_nev", "Fizetési mód"},
        {"fizmod_nap", "Fiz.nap"},
        {"ps_arbevetel", "Árbevétel"},
        {"ps_eredmeny", "Eredmény"},
        {"ps_sajateszkoz", "Saját tőke"},
        {"ps_egyebeszkoz", "B.eszk./F.eszk."},
        {"eredmenyft", "Megrend.áll."},
        {"atlagnap", "Késed.átlag"},
        {"minositvevan", "Minősítve?"},
        {"cegminnev", "Cég minősítés"},
        {"partcegmin_datum", "Cég m. dátuma"},
        {"eljminnev", "Eljárás"},
        {"parteljmin_datum", "Elj.m.dátuma"},
    };
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), VeglegesSource, TableView1Oszlopok,
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("code"), .ColumnPrefix = QStringLiteral("col_")});
    kxdevextools::SetGridViewReadOnly(TableView1);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnFrissites, &QPushButton::clicked, this, [this] { Frissites(); });
    connect(btnReszletek, &QPushButton::clicked, this, [this] { ReszletekClick(); });
}

Tfrm_PartnerStat2::~Tfrm_PartnerStat2() = default;

// The codes are selected while the old result is still open, so if that query raises, the rows on
// screen remain. After that the order matters: close, bind, open, and only then set the formats
// and look for the row.
void Tfrm_PartnerStat2::Frissites()
{
    TTervixQuery* q = FPartstat2_Vegleges;
    // The code is kept rather than the row position, as the new result may hold other rows.
    // Without a current row the value stays invalid and the lookup is skipped.
    const QVariant aktualis = q->Active() && !q->IsEmpty() ? q->FieldByName(QStringLiteral("code"))->AsVariant() : QVariant();
    const QList<int> kodok = PartnerStat2::KivalasztottPartnerek(PartnerStat2Filter);
    q->Close();
    PartnerStat2::StatisztikaParameterek(q, PartnerStat2Filter, kodok);
    q->Open();
    kxdstools::SetNumericFieldsFormat(q, {QStringLiteral("ps_arbevetel"), QStringLiteral("ps_eredmeny"),
                                          QStringLiteral("ps_sajateszkoz"), QStringLiteral("eredmenyft"),
                                          QStringLiteral("atlagnap")},
                                      QStringLiteral("# ### ##0"));
    kxdstools::SetNumericFieldsFormat(q, {QStringLiteral("ps_egyebeszkoz")}, QStringLiteral("0.00%"));
    kxdstools::SetBooleanFieldsDisplay(q, {QStringLiteral("aszf"), QStringLiteral("minositvevan")},
                                       QStringLiteral("igen;nem"));
    if (aktualis.isValid())
        q->Locate(QStringLiteral("code"), aktualis);
}

void Tfrm_PartnerStat2::ReszletekClick()
{
    if (!FPartstat2_Vegleges->Active() || FPartstat2_Vegleges->IsEmpty())
        return;
    // Calling an empty std::function throws, so until a picker is assigned the button does
    // nothing.
    if (PartnerStat2::PartnerValasztoMegnyitasProc)
        PartnerStat2::PartnerValasztoMegnyitasProc(FPartstat2_Vegleges->FieldByName(QStringLiteral("code"))->AsInteger());
}

namespace frmPartnerStat2Szuro {
Tfrm_PartnerStat2Szuro* Peldany()
{
    // QPointer turns null when the form is destroyed, so the next call builds a new one instead of
    // returning a dangling pointer.
    static QPointer<Tfrm_PartnerStat2Szuro> peldany;
    if (!peldany)
        peldany = CreateForm<Tfrm_PartnerStat2Szuro>(nullptr);
    return peldany;
}
void PartnerStatSzuroMegnyitas()
{
    Tfrm_PartnerStat2Szuro* f = Peldany();
    // The instance keeps its values between openings; only the page goes back to the first.
    f->pcSzuro->setCurrentIndex(0);
    f->ShowModal();
}
}  // namespace frmPartnerStat2Szuro

namespace frmPartnerStat2 {
Tfrm_PartnerStat2* Peldany()
{
    static QPointer<Tfrm_PartnerStat2> peldany;
    if (!peldany)
        peldany = CreateForm<Tfrm_PartnerStat2>(nullptr);
    return peldany;
}
void PartnerStatMegnyitas()
{
    Tfrm_PartnerStat2* f = Peldany();
    // Refreshing first makes the window open on the current filter; if the refresh raises, it does
    // not open at all.
    f->Frissites();
    f->ShowModal();
}
}  // namespace frmPartnerStat2
