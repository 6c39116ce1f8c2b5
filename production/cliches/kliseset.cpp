/*
 * Lists cliché sets and runs what can be done with them: filtering, copying, deleting, choosing
 * one for a job, and handling the order letters of a set. ListaSQL builds the query, StartClick
 * loads it, Frissites finds the row again, and LapFrissites brings the buttons and the visible tab
 * into line with that row. AktKod gives the handlers the current key, or -1 when there is no row.
 * FZarolva is shared between them: while it is true, cursor moves do not refresh the tab. The
 * KliseSet functions work on the tables themselves, and the form refreshes after calling those
 * that change data.
 */
#include "production/cliches/kliseset.h"

#include "communication/attachments/fajlok.h"
#include "communication/events/autolog.h"
#include "communication/followup/feljegyzesek.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixszotarcds.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "production/cliches/ujkliserendeles.h"
#include "production/cliches/ujkliseset.h"
#include "production/tools/stancfunkciok.h"
#include "production/tools/stanclista.h"
#include "ui/guidatamodule.h"
#include "ui/tervixsqlfuttato.h"

#include <QCheckBox>
#include <QTabWidget>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;
using StancFunkciok::RacsNezet;

}  // namespace

namespace KliseSet {

// Each ticked filter adds a condition, a name and a value together, so the two lists stay equally
// long and StartClick can bind them by index.
QString ListaSQL(const TSzurok& Sz, QStringList& ParamNevek, QVariantList& ParamErtekek)
{
    ParamNevek.clear();
    ParamErtekek.clear();
    // With kset_klisey 300, kset_prod 2 and kset_y 145 the gap is 300 / 2 - 145 = 5; a kset_prod
    // of 0 gives 0 and avoids the division. The activity test on klise sits in the join and not in
    // the where, so a set without active clichés stays listed with db 0.
    QString s = L("select kliseset.*, partner.company as partnernev, parflxgep.pfg_nev as geptipusnev,\n"
                  " iccprofil.icc_nev as iccprofilnev, count(klise.klis_kod)::integer as db,\n"
                  " kset_palya * kset_prod as kepszam,\n"
                  " case when kset_prod > 0 then coalesce(kset_klisey, 0) / kset_prod - coalesce(kset_y, 0)"
                  " else 0 end as gap,\n"
                  " exists (select 1 from feljegyzesek where tipus = 'KSET' and kod = kset_kod) as vanfeljegyzes,\n"
                  " exists (select 1 from fajlok where tipus = 'KSET' and fajlok.kod = kset_kod) as vanfajl\n"
                  "from kliseset\n"
                  "left join klise on klis_klisesetkod = kset_kod and klis_x_aktiv\n"
                  "left join partner on partner.code = kset_partner\n"
                  "left join parflxgep on pfg_kod = kset_geptipus\n"
                  "left join iccprofil on icc_kod = kset_icckod\n"
                  "where kset_x_aktiv");
    // States 11 to 89 pass, so a fresh copy at 0 and a deleted set at 99 are both outside.
    if (Sz.CsakAktiv)
        s += L(" and kset_allapot > 10 and kset_allapot < 90");
    if (Sz.Megrendelo) {
        s += L(" and kset_partner = :partner");
        ParamNevek << L("partner");
        ParamErtekek << Sz.Partner;
    }
    if (Sz.Geptipus) {
        s += L(" and kset_geptipus = :geptipus");
        ParamNevek << L("geptipus");
        ParamErtekek << Sz.GeptipusKod;
    }
    if (Sz.Grafika) {
        s += L(" and kset_grafikaszam = :grafika");
        ParamNevek << L("grafika");
        ParamErtekek << Sz.Grafikaszam;
    }
    // Grouping by kset_kod covers kliseset.* because it is that table's key; the names from the
    // joined tables have to be listed as well. Frissites relies on the order by kset_kod.
    s += L("\ngroup by kset_kod, partner.company, parflxgep.pfg_nev, iccprofil.icc_nev\norder by kset_kod");
    return s;
}

int KlisesetMasolas(int Kod, bool UjVerzio)
{
    // The set, its log row and its clichés are copied as one unit, so a failure part-way leaves no
    // half-filled set.
    TPgTransaction tr(GlobalPgConnection);
    std::unique_ptr<TTervixQuery> s(CreateTervixQuery(nullptr, L("select * from kliseset where kset_kod=:kod"), true,
                                                      L("kset_kod"), L("kliseset_kset_kod_seq")));
    s->ParamByName(L("kod"))->SetAsInteger(Kod);
    s->Open();
    if (s->IsEmpty())
        return -1;
    s->DupeRekord();
    // The copy starts at 0 whatever state the source is in, with its own creator and the server's
    // time.
    F(s.get(), "kset_allapot")->SetAsInteger(0);
    F(s.get(), "kset_x_ins_user")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(s.get(), "kset_x_ins_date")->SetAsDateTime(TervixQuery::GetServerTime());
    s->Post();
    // Read once the row is posted; the log row and the copied clichés are attached to this key.
    const int uj = F(s.get(), "kset_kod")->AsInteger();
    UjKliseSet::AllapotNaplo(uj, 0);
    // Every cliché, deleted ones too, in key order.
    TervixQuery::ExecSQLParams(L("select f_row_copy('klise', 'klis_kod', 'klis_klisesetkod', :regi, :uj)"),
                               {L("regi"), L("uj")}, {Kod, uj});
    // The copied clichés get the copying user and the time of the copy in place of the source's.
    TervixQuery::ExecSQLParams(
        L("update klise set klis_x_ins_user = :user, klis_x_ins_date = now() where klis_klisesetkod = :uj"),
        {L("user"), L("uj")}, {TervixCommonTools::AktUserKod, uj});
    // A new version marks its clichés as imported from the source. The two sets are paired by
    // position in key order: clichés 101, 105 and 107 copied to 240, 241 and 242 link 240 to 101,
    // 241 to 105 and 242 to 107. A source cliché that is itself imported is skipped, so its copy
    // is not redirected to the source set.
    if (UjVerzio)
        TervixQuery::ExecSQLParams(
            L("with o as (select klis_kod, klis_masikset, row_number() over (order by klis_kod) as rn"
              "             from klise where klis_klisesetkod = :regi),"
              "     n as (select klis_kod, row_number() over (order by klis_kod) as rn"
              "             from klise where klis_klisesetkod = :uj)"
              " update klise k set klis_masikset = true, klis_masikkod = o.klis_kod"
              "   from o join n on n.rn = o.rn"
              "  where k.klis_kod = n.klis_kod and not o.klis_masikset"),
            {L("regi"), L("uj")}, {Kod, uj});
    tr.Commit();
    return uj;
}

// Only active clichés of other, active sets count, so a link from a deleted set does not bring up
// the sterner question in KlisesetTorles.
bool MasikHasznalja(int Kod)
{
    return TervixQuery::SQLHasRows(
        L("select 1 from klise i join kliseset s on s.kset_kod = i.klis_klisesetkod and s.kset_x_aktiv"
          " where i.klis_masikset and i.klis_x_aktiv and i.klis_klisesetkod <> :kod"
          "   and i.klis_masikkod in (select klis_kod from klise where klis_klisesetkod = :kod)"),
        {L("kod")}, {Kod});
}

bool KlisesetTorles(int Kod)
{
    // Use by another set changes only the wording of the first question; the user can still go on.
    const QString elso = MasikHasznalja(Kod) ? L("A másik garnitúra használja a klisét! Valóban törli a garnitúrát?")
                                             : L("Valóban töröltnek állítja a kijelölt garnitúrát?");
    // Both questions need a yes, and the second is asked only after the first was accepted.
    if (!frmTervixMsgDialog::TervixQuestion(elso) ||
        !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a klisé garnitúrát?")))
        return false;
    TPgTransaction tr(GlobalPgConnection);
    // The row stays in the table and ListaSQL hides it through kset_x_aktiv. The state 99 and its
    // log row are written in the same transaction, so neither can stand without the other.
    TervixQuery::ExecSQLParams(L("update kliseset set kset_x_aktiv = false, kset_x_del_user = :user,"
                                 " kset_x_del_date = now(), kset_allapot = 99 where kset_kod = :kod"),
                               {L("user"), L("kod")}, {TervixCommonTools::AktUserKod, Kod});
    UjKliseSet::AllapotNaplo(Kod, 99);
    tr.Commit();
    return true;
}

void Kapcsolodok(int Kod)
{
    auto q = std::make_unique<TTervixSQLFuttato>();
    q->SetSQLText(L("select kliseset.kset_kod, kliseset.kset_azonosito, partner.company as partnernev,"
                    " kliseset.kset_nev from kliseset\n"
                    "left join partner on partner.code = kliseset.kset_partner\n"
                    "where kliseset.kset_x_aktiv and kliseset.kset_kod <> :kod and exists (select 1 from klise i"
                    " where i.klis_klisesetkod = kliseset.kset_kod and i.klis_masikset and i.klis_x_aktiv"
                    " and i.klis_masikkod in (select klis_kod from klise where klis_klisesetkod = :kod))\n"
                    "order by kliseset.kset_kod"));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    // Opened first only to see whether there is anything to show; it is closed again before the
    // titles are set and Futtatas takes over.
    q->Open();
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Egyik klisét sem használja másik garnitúra."));
        return;
    }
    q->Close();
    q->Cim = L("Lekérdezés");
    q->Dtolkell = false;
    q->Digkell = false;
    q->SetMezoCimek({L("kset_kod=Szám"), L("kset_azonosito=Azonosító"), L("partnernev=Megrendelő"),
                     L("kset_nev=Megnevezés")});
    // The handler is stored in the object it uses, so it holds a plain pointer; q keeps the object
    // alive until Futtatas has returned.
    TTervixSQLFuttato* p = q.get();
    q->Infogomb1Click = [p](QObject*) {
        if (p->Active() && !p->IsEmpty())
            UjKliseSet::Kliseset_Megtekintes(p->FieldByName(L("kset_kod"))->AsInteger());
    };
    q->Futtatas();
}

bool Kliseset_Valasztas(int& Kod, TDataSet* Tag)
{
    std::unique_ptr<TKliseSetForm, TFormDeleter> f(CreateForm<TKliseSetForm>(nullptr));
    // Without a dataset, a munka field in it or a customer for the job, partner stays below 1 and
    // the choice ends before the window is shown.
    const int partner =
        Tag && Tag->FindField(L("munka")) ? TervixCommonTools::MunkaPartnerKod(F(Tag, "munka")->AsInteger()) : 0;
    f->FPartnerkod = partner;
    f->FTag = Tag;
    if (partner < 1)
        return false;
    // The filter must be filled in before StartClick reads it, and the row can be located only
    // after StartClick has loaded the list.
    f->cmbPartner->SetEditValue(partner);
    f->cbMegrendelo->setChecked(true);
    f->StartClick();
    f->KliseSet->Locate(L("kset_kod"), Kod);
    // For a choice the single close button gives way to OK and cancel, which the constructor
    // hides.
    f->btnBezaras->setVisible(false);
    f->btnOk->setVisible(true);
    f->btnMegsem->setVisible(true);
    // OK on a closed or empty list is no choice. Kod is written only on success, so otherwise the
    // caller keeps its old value.
    if (f->ShowModal() != mrOk || !f->KliseSet->Active() || f->KliseSet->IsEmpty())
        return false;
    Kod = f->AktKod();
    return true;
}

}  // namespace KliseSet

// ---------------------------------------------------------------------------

TKliseSetForm::TKliseSetForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Created without a query text; ListaSQL supplies it below and again at each StartClick.
    KliseSet = CreateTervixQuery(this, QString(), true, L("kset_kod"), L("kliseset_kset_kod_seq"));
    // The list joins several tables, so the one that is written to has to be named.
    KliseSet->SetUpdatingTable(L("kliseset"));
    Klisek = CreateTervixQuery(this, L("select * from v_klise where klis_klisesetkod=:kod order by klis_kod"));
    Rendelesek = CreateTervixQuery(
        this, L("select * from kliserendeles where klrend_klisesetkod=:kod order by klrend_kod"), true,
        L("klrend_kod"), L("kliserendeles_klrend_kod_seq"));
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsKliseSet = forras("dsKliseSet", KliseSet);
    dsKlisek = forras("dsKlisek", Klisek);
    dsRendelesek = forras("dsRendelesek", Rendelesek);
    // The fields of the list, calculated ones included, before it opens.
    QStringList pn;
    QVariantList pe;
    // The unfiltered text serves here to set up the fields; StartClick replaces it before the list
    // is opened.
    KliseSet->SetSQLText(KliseSet::ListaSQL({}, pn, pe));
    KliseSet->AddAllFields();
    KliseSet->AddCalcField(L("allapotnev"), TWideStringField::Create, 50);
    KliseSet->AddCalcField(L("felepitmeny"), TFloatField::Create, 0);
    KliseSet->AddCalcField(L("torzitas"), TFloatField::Create, 0);
    // Without a dictionary the state name is empty, and torzitas is filled only when Torzitas
    // returns a value.
    KliseSet->OnCalcFields = [](TDataSet* d) {
        TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar();
        F(d, "allapotnev")->SetAsString(sz ? sz->GetSzotarErtek(L("klisesetallapot"), F(d, "kset_allapot")->AsInteger())
                                           : QString());
        const double lemez = F(d, "kset_klisevastagsag")->AsFloat(), alap = F(d, "kset_ragvastagsag")->AsFloat();
        F(d, "felepitmeny")->SetAsFloat(UjKliseSet::Felepitmeny(lemez, alap));
        if (const auto t = UjKliseSet::Torzitas(F(d, "kset_klisey")->AsFloat(), lemez, alap))
            F(d, "torzitas")->SetAsFloat(*t);
    };
    if (auto* g = qobject_cast<TNumericField*>(KliseSet->FindField(L("gap"))))
        g->SetDisplayFormat(L(",0.00;-,0.00"));
    // StartClick and Frissites can move the cursor many times. The lock spares the tab's query at
    // each step and leaves one refresh for the end.
    KliseSet->AfterScroll.AddListener([this](TDataSet*) {
        if (!FZarolva)
            LapFrissites();
    });

    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    btnBezaras->SetModalResult(mrCancel);
    btnOk->setVisible(false);
    btnMegsem->setVisible(false);
    // The tab only displays the set; changes are made in the editor that ModositasClick opens.
    for (TcxCustomEdit* e : tsAdatok->findChildren<TcxCustomEdit*>())
        e->SetReadOnly(true);
    edTekmod->setEnabled(false);
    edFotojel->setEnabled(false);

    auto* partnerek = CreateTervixQuery(this, L("select code, company from partner order by company"));
    partnerek->Open();
    cmbPartner->SetListSource(forras("dsPartnerek", partnerek));
    cmbPartner->SetKeyFieldNames(L("code"));
    cmbPartner->SetListFieldNames(L("company"));
    auto* gepek = CreateTervixQuery(this, L("select pfg_kod kod, pfg_nev nev from parflxgep where pfg_partner=-1 "));
    gepek->Open();
    cmbGeptipus->SetListSource(forras("dsGeptipusok", gepek));
    cmbGeptipus->SetKeyFieldNames(L("kod"));
    cmbGeptipus->SetListFieldNames(L("nev"));

    tvKliseSet = RacsNezet(cxGrid1, L("tvKliseSet"), dsKliseSet,
                           {{"kset_kod", "Szám"}, {"kset_azonosito", "Azonosító"}, {"kset_grafikaszam", "Grafika szám"},
                            {"kset_nev", "Megnevezés"}, {"partnernev", "Megrendelő"}, {"db", "Klisé"},
                            {"kepszam", "Képszám"}, {"geptipusnev", "Gép típus"}, {"iccprofilnev", "Színprofil"},
                            {"allapotnev", "Állapot"}, {"kset_tarolasihely", "Tárolási hely"}});
    // The columns kset_x, kset_y and kset_racs have no title: they are here for the style handler
    // below, which reads the set's values from the same record.
    tvKlisek = RacsNezet(cxGridKlisek, L("tvKlisek"), dsKlisek,
                         {{"nev", "Megnevezés"}, {"megjegyzes", "Megjegyzés"}, {"x", "X"}, {"y", "Y"}, {"racs", "Rács"},
                          {"klis_fotojeles", "Fotójel"}, {"klis_masikset", "Importált"},
                          {"masiksetkod", "Import garn. szám"}, {"masholvan", "Másik garnitúránál"}, {"kset_x", ""},
                          {"kset_y", ""}, {"kset_racs", ""}});
    auto* bold = new TcxStyle(this);
    bold->Font.setBold(true);
    bold->HasFont = true;
    // A cliché's x, y or racs is shown bold when KliseElter finds that it departs from the set's
    // own value in kset_x, kset_y or kset_racs. Other columns have no such counterpart, so set
    // stays null and their style is left alone.
    tvKlisek->OnGetContentStyle = [bold](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                         TcxStyle*& st) {
        if (!c || !r.IsData())
            return;
        const QString m = c->DataBinding.FieldName.toLower();
        const char* set = m == L("x") ? "kset_x" : m == L("y") ? "kset_y" : m == L("racs") ? "kset_racs" : nullptr;
        TcxGridDBColumn* sc = set ? v->GetColumnByFieldName(QString::fromLatin1(set)) : nullptr;
        if (sc && UjKliseSet::KliseElter(r.Values(c->Index()), r.Values(sc->Index()), m == L("racs")))
            st = bold;
    };
    tvRendelesek = RacsNezet(cxGridRendelesek, L("tvRendelesek"), dsRendelesek,
                             {{"klrend_kod", "Szám"}, {"klrend_targy", "Tárgy"}, {"klrend_hatarido", "Határidő"},
                              {"klrend_x_ins_date", "Létrehozva"}, {"klrend_x_aktiv", "Állapot"}});
    tvKliseSet->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& h) {
        h = true;
        ModositasClick();
    };

    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    // Only unticks the filters; the list itself changes at the next start.
    connect(btnSzuroTorles, &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : {cbCsakAktiv, cbMegrendelo, cbGeptipus, cbGrafika})
            c->setChecked(false);
    });
    connect(btnUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(0); });
    connect(btnUjVerzio, &QPushButton::clicked, this, [this] { MasolasClick(1); });
    connect(btnFeljegyzesek, &QPushButton::clicked, this, [this] { FeljegyzesekClick(); });
    connect(btnKapcsolodok, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            KliseSet::Kapcsolodok(AktKod());
    });
    connect(btnFajlok, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            Fajlok::FajlokMegjelenitese(L("KSET"), AktKod(), QString::number(AktKod()), false);
        // Files may have been added or removed meanwhile, and vanfajl is worked out by the list's
        // query, so the list is loaded again.
        StartClick();
    });
    connect(btnTortenet, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            Autolog::AutologMegjelenitese(19, AktKod());
    });
    connect(btnTaskak, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancLista::KlisesetTaskak(AktKod());
    });
    connect(btnProgramban, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancLista::KlisesetProgramban(AktKod());
    });
    connect(btnUjLevel, &QPushButton::clicked, this, [this] { UjLevelClick(); });
    connect(btnLevelMasolas, &QPushButton::clicked, this, [this] { LevelMasolasClick(); });
    connect(btnLevelTorles, &QPushButton::clicked, this, [this] { LevelTorlesClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { LevelMegnezClick(false); });
    connect(btnElkuld, &QPushButton::clicked, this, [this] { LevelMegnezClick(true); });
    connect(btnKimeno, &QPushButton::clicked, this, [this] {
        if (Rendelesek->Active() && !Rendelesek->IsEmpty())
            UjKliseRendeles::KimenoEmailek(F(Rendelesek, "klrend_kod")->AsInteger());
    });
    // A tab's query runs when the tab comes to the front, so a change of tab needs the same
    // refresh as a change of row.
    connect(pcLapok, &QTabWidget::currentChanged, this, [this] { LapFrissites(); });
    pcLapok->setCurrentIndex(0);
}

TKliseSetForm::~TKliseSetForm()
{
    // The sources and queries are children of the form and are deleted after this body. Detaching
    // them first keeps a source from reaching a query that is already gone.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

int TKliseSetForm::AktKod() const
{
    return KliseSet->Active() && !KliseSet->IsEmpty() ? F(KliseSet, "kset_kod")->AsInteger() : -1;
}

void TKliseSetForm::StartClick()
{
    KliseSet::TSzurok sz;
    sz.CsakAktiv = cbCsakAktiv->isChecked();
    sz.Megrendelo = cbMegrendelo->isChecked();
    sz.Partner = cmbPartner->EditValue().toInt();
    sz.Geptipus = cbGeptipus->isChecked();
    sz.GeptipusKod = cmbGeptipus->EditValue().toInt();
    sz.Grafika = cbGrafika->isChecked();
    sz.Grafikaszam = edGrafika->Text();
    // Remembered before Close, since the current row is lost with it; Frissites uses it to find
    // the set again.
    const int kod = AktKod();
    QStringList pn;
    QVariantList pe;
    const QString sql = KliseSet::ListaSQL(sz, pn, pe);
    FZarolva = true;
    KliseSet->Close();
    KliseSet->SetSQLText(sql);
    for (int i = 0; i < pn.size(); ++i)
        KliseSet->ParamByName(pn[i])->SetValue(pe[i]);
    KliseSet->Open();
    FZarolva = false;
    Frissites(kod);
}

void TKliseSetForm::Frissites(int Kod)
{
    FZarolva = true;
    if (!KliseSet->Active())
        KliseSet->Open();
    else
        KliseSet->Refresh();
    // The same set, else the next one, else the last.
    if (Kod > 0 && !KliseSet->Locate(L("kset_kod"), Kod)) {
        // This works because the list is ordered by kset_kod. With 12, 15 and 18 listed, deleting
        // 15 stops at 18, while deleting 18 runs to the end and goes back to 15.
        KliseSet->First();
        while (!KliseSet->Eof() && F(KliseSet, "kset_kod")->AsInteger() < Kod)
            KliseSet->Next();
        if (KliseSet->Eof())
            KliseSet->Last();
    }
    FZarolva = false;
    // The scroll listener was locked out above, so the buttons and the tab are brought up to date
    // here, once.
    LapFrissites();
}

void TKliseSetForm::LapFrissites()
{
    const bool van = AktKod() > 0;
    QFont f = btnFeljegyzesek->font();
    // The test of van comes first, so the field is read only when there is a current row.
    f.setBold(van && F(KliseSet, "vanfeljegyzes")->AsBoolean());
    btnFeljegyzesek->setFont(f);
    for (TButton* b : {btnModositas, btnTorles, btnMasolas, btnUjVerzio, btnFeljegyzesek, btnKapcsolodok, btnUjLevel})
        b->setEnabled(van);
    QWidget* lap = pcLapok->currentWidget();
    // Only the tab in front is queried; the other one catches up when it is chosen. Without a
    // current set the key is -1.
    if (lap == tsKlisek)
        TervixQuery::ReopenByParam(Klisek, L("kod"), AktKod(), true);
    else if (lap == tsMegrendeles)
        TervixQuery::ReopenByParam(Rendelesek, L("kod"), AktKod(), true);
    const bool level = Rendelesek->Active() && !Rendelesek->IsEmpty();
    for (TButton* b : {btnLevelMasolas, btnMegnez, btnElkuld, btnKimeno})
        b->setEnabled(level);
    // A letter already made inactive cannot be deleted again from here.
    btnLevelTorles->setEnabled(level && F(Rendelesek, "klrend_x_aktiv")->AsBoolean());
}

void TKliseSetForm::UjClick()
{
    int uj = -1;
    if (!UjKliseSet::Uj_Kliseset(uj, cmbPartner->EditValue().toInt(), FTag))
        return;
    // The filter stays in force: a new set that does not match it is not found, and the cursor
    // then goes to the next or the last row.
    Frissites(uj);
    KliseSet->Locate(L("kset_kod"), uj);
    Fajlok::AlkonyvtarLetrehozasa(L("KSET"), uj);
}

void TKliseSetForm::ModositasClick()
{
    const int kod = AktKod();
    // The list is read again only when the editor returns true; the same set stays current if it
    // still matches the filter.
    if (kod > 0 && UjKliseSet::Kliseset_Szerkesztes(kod))
        Frissites(kod);
}

void TKliseSetForm::TorlesClick()
{
    const int kod = AktKod();
    // The deleted set drops out of the list, so Frissites moves on to its neighbour.
    if (kod > 0 && KliseSet::KlisesetTorles(kod))
        Frissites(kod);
}

void TKliseSetForm::MasolasClick(int Tag)
{
    const int kod = AktKod();
    if (kod <= 0)
        return;
    if (!frmTervixMsgDialog::TervixQuestion(Tag == 1 ? L("Valóban új verziót készít a garnitúráról?")
                                                     : L("Valóban lemásolja a garnitúrát?")))
        return;
    // Only Tag 1, the new version, links the copied clichés back to the source set; a plain copy
    // stands on its own.
    const int uj = KliseSet::KlisesetMasolas(kod, Tag == 1);
    if (uj <= 0)
        return;
    Frissites(uj);
    // The folder is made only once the copy is committed, so a copy that failed leaves none
    // behind.
    Fajlok::AlkonyvtarLetrehozasa(L("KSET"), uj);
}

void TKliseSetForm::FeljegyzesekClick()
{
    const int kod = AktKod();
    if (kod <= 0)
        return;
    // The last argument is true when JogEllenorzes refuses 2024 for the user.
    Feljegyzesek::FeljegyzesekMegjelenitese(0, L("KSET"), kod, !GuiDatamodule::JogEllenorzes(2024));
    // Notes may have come or gone, and vanfeljegyzes decides whether the button is bold.
    Frissites(kod);
}

void TKliseSetForm::UjLevelClick()
{
    if (AktKod() <= 0 || !UjKliseRendeles::Kliserendeles_Uj_Level(AktKod(), this))
        return;
    TervixQuery::ReopenByParam(Rendelesek, L("kod"), AktKod(), true);
    // The query is ordered by klrend_kod, whose values come from a sequence, so the letter just
    // made stands last.
    Rendelesek->Last();
    LapFrissites();
}

void TKliseSetForm::LevelMasolasClick()
{
    // The tests run left to right, so the letter's key is read only when there is a row to copy.
    if (!Rendelesek->Active() || Rendelesek->IsEmpty() ||
        !UjKliseRendeles::Kliserendeles_Masolas(F(Rendelesek, "klrend_kod")->AsInteger(), this))
        return;
    TervixQuery::ReopenByParam(Rendelesek, L("kod"), AktKod(), true);
    Rendelesek->Last();
    LapFrissites();
}

void TKliseSetForm::LevelTorlesClick()
{
    // The delete button depends on klrend_x_aktiv, so the buttons are set again after a deletion.
    if (UjKliseRendeles::RendelesTorles(Rendelesek))
        LapFrissites();
}

void TKliseSetForm::LevelMegnezClick(bool Elkuld)
{
    // Two buttons share this handler: Elkuld is false for btnMegnez and true for btnElkuld.
    if (Rendelesek->Active() && !Rendelesek->IsEmpty())
        UjKliseRendeles::LevelMegnezes(Rendelesek, Elkuld);
}
