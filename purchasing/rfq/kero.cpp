/*
 * Composes a letter asking a supplier for a price offer, lets the user edit and preview it, then
 * files and mails it. The letter lives in three in-memory tables: Level holds its single head row,
 * Levelfo one block per job, and Levelal the part lines, tied to their block by an equal kod.
 * UjKeroLevel fills them from the jobs of an offer, KeroLevelMasikbol from a letter filed earlier.
 * IktatBtnClick then writes them to the database in one transaction, where the blocks get new keys
 * and the part lines follow them. Mailing and the network post come after the commit and work from
 * the filed letter's key.
 */
#include "purchasing/rfq/kero.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "framework/nyomdaprofil.h"
#include "partners/partner.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/rfq/kerolevel.h"
#include "communication/letters/tervixlevel.h"
#include "costing/editor/meret.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"

#include <QCheckBox>
#include <QDate>
#include <QListWidget>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;
using TervixRovid::S;

// An option text as an HTML paragraph unless it is HTML already.
QString HtmlBekezdes(const QString& s)
{
    // Text that is HTML already is returned unchanged, as converting it again would treat its tags
    // as text. Empty text stays empty, so no blank paragraph appears.
    if (s.isEmpty() || TervixUtils::IsHTMLSzoveg(s))
        return s;
    QString h;
    TervixUtils::SzovegHTMLbe(s, true, L("text"), h);
    return h;
}

// Copies the fields of the source that the target has, but the excluded ones.
void Masolas(TDataSet* Forras, TDataSet* Cel, const QStringList& Kiveve)
{
    // Fields are matched by name, and those the target lacks are skipped, so the memory tables may
    // carry extra columns such as ajanlatok_cim. Callers exclude keys that must not be carried
    // over.
    for (TField* f : Forras->Fields()) {
        if (Kiveve.contains(f->FieldName(), Qt::CaseInsensitive))
            continue;
        if (TField* c = Cel->FindField(f->FieldName()))
            c->SetAsVariant(f->AsVariant());
    }
}

void Szerkesztes(TDataSet* d)
{
    // Leaves a row that is already in edit or insert as it is.
    if (d->State() == dsBrowse)
        d->Edit();
}

void Kiurites(TTervixClientDataSet* d)
{
    // The table must be open before it can be emptied.
    if (!d->Active())
        d->Open();
    d->EmptyDataSet();
}

QString TagTipusSzoveg(TDataSet* Tag)
{
    // The data module supplies the part's type name if it exists; otherwise the row's own tipusnev
    // is used, if it has that field. "Nincs" is turned into empty text so that it isn't printed in
    // the letter.
    QString s;
    if (GuiAdatmodul)
        GuiAdatmodul->TagTipusLeiras(Tag, s);
    else if (TField* tn = Tag->FindField(L("tipusnev")))
        s = tn->AsString();
    return s == L("Nincs") ? QString() : s;
}

}  // namespace

namespace Kero {

QStringList HozottAnyagok()
{
    // The first entry is also the preset of each new block, so changing the order changes that
    // default.
    return {L("Színrebontott film"), L("Szedett anyag"), L("Eredeti fotó+kézirat"), L("Nyomott minta"), L("PS file"),
            L("PRN file"), L("File"), L("Álló film"), L("CD PS állományban")};
}

}  // namespace Kero

// ---------------------------------------------------------------------------- job chooser

TAjanlatListaForm::TAjanlatListaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // The helper is copied into both connections, because the local variable is gone when the
    // constructor ends.
    auto mind = [this](Qt::CheckState s) {
        for (int i = 0; i < Lista->count(); ++i)
            Lista->item(i)->setCheckState(s);
    };
    connect(btnMind, &QPushButton::clicked, this, [mind] { mind(Qt::Checked); });
    connect(btnEgyikSe, &QPushButton::clicked, this, [mind] { mind(Qt::Unchecked); });
    connect(btnValaszt, &QPushButton::clicked, this, [this] {
        // Flips the tick of the current job; without a current item nothing happens.
        if (QListWidgetItem* i = Lista->currentItem())
            i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TAjanlatListaForm::~TAjanlatListaForm() = default;

// ---------------------------------------------------------------------------- editor

TKeroForm::TKeroForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Level = new TTervixClientDataSet(this);
    // The queries return no rows and serve only to give the memory tables the same fields as the
    // database tables, so a new database column appears here by itself.
    TervixQuery::CreateFieldsFromSQL(Level, Level, L("select * from kero where false"));
    Level->CreateDataSet();
    Levelfo = new TTervixClientDataSet(this);
    // In memory kod is the job's key; the offer's title waits for filing.
    TervixQuery::CreateFieldsFromSQL(Levelfo, Levelfo,
                                     L("select kerofo.*, cast(null as text) as ajanlatok_cim from kerofo where false"));
    Levelfo->CreateDataSet();
    Levelal = new TTervixClientDataSet(this);
    TervixQuery::CreateFieldsFromSQL(Levelal, Levelal, L("select * from keroal where false"));
    Levelal->CreateDataSet();
    // Stays closed until LevelRekord opens it for the chosen supplier.
    Nevek = CreateTervixQuery(this, L("select kod, nev, email, varos, utca, isz, fax from nev where partner=:partner "
                                      "order by nev"));
    dsLevel = new TDataSource(this);
    dsLevel->setObjectName(L("dsLevel"));
    dsLevel->SetDataSet(Level);
    dsLevelfo = new TDataSource(this);
    dsLevelfo->setObjectName(L("dsLevelfo"));
    dsLevelfo->SetDataSet(Levelfo);
    dsLevelal = new TDataSource(this);
    dsLevelal->setObjectName(L("dsLevelal"));
    dsLevelal->SetDataSet(Levelal);
    dsNevek = new TDataSource(this);
    dsNevek->SetDataSet(Nevek);

    setupUi(this);

    DBLookupComboBox1->SetListSource(dsNevek);
    DBLookupComboBox1->SetKeyFieldNames(L("kod"));
    DBLookupComboBox1->SetListColumns({{L("nev"), L("Név"), 0}});
    DBLookupComboBox1->OnClick = [this](QObject*) { DBLookupComboBox1Click(); };
    DBComboBox1->SetItems(Kero::HozottAnyagok());
    MuveletCombo->SetItems({QString(), L("fóliázás"), L("stancolás")});

    const TGridColumns tvFoOszlopok = {{"cim", "Munka"}, {"munkapld", "Pld."}};
    tvFo = CreateGridView(GridFo, L("tvFo"), dsLevelfo, tvFoOszlopok, {.GroupByBox = true, .ColumnPrefix = L("col_")});
    const TGridColumns tvAlOszlopok = {{"tipus", "Típus"},   {"tagpapirnev", "Papír"}, {"tagpapirsuly", "g/m2"},
                                       {"tagoldal", "Oldal"}, {"tagszin1", "Szín 1"},  {"tagszin2", "Szín 2"}};
    tvAl = CreateGridView(GridAl, L("tvAl"), dsLevelal, tvAlOszlopok, {.GroupByBox = true, .ColumnPrefix = L("col_")});
    connect(BitBtn18, &QPushButton::clicked, this, [this] { BitBtn18Click(); });
    connect(IktatBtn, &QPushButton::clicked, this, [this] { IktatBtnClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(MLTorol, &QPushButton::clicked, this, [this] { MLTorolClick(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
}

TKeroForm::~TKeroForm() = default;

// Offers the partner of the open partner window, or 0 without one, as the starting choice. Both
// results are to be used only when it returns true.
bool TKeroForm::PartnerKapcsolattarto(int& Partner, int& Nev)
{
    TPartnerForm* pf = Partner::PartnerForm();
    Partner = pf ? pf->PartnerKod : 0;
    Nev = 0;
    return Partner::PartnerKapcsolattartoValasztas(Partner, Nev, true);
}

// Starts the letter's head row with the recipient's data and leaves it in insert state. The caller
// adds its own texts and has to post it. The tables must be emptied before this, since the letter
// has exactly one head.
void TKeroForm::LevelRekord(int aPartner, int aNev)
{
    Level->Append();
    F(Level, "partner")->SetAsInteger(aPartner);
    F(Level, "kelt")->SetAsVariant(QDate::currentDate());
    F(Level, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    std::unique_ptr<TTervixQuery> p(
        CreateTervixQuery(nullptr, L("select city, street, zip, fax, tel, company from partner where code=:kod")));
    p->ParamByName(L("kod"))->SetAsInteger(aPartner);
    p->Open();
    // Pairs of target field in the letter and source field of the partner. If the partner isn't
    // found, the address fields stay unset.
    const std::pair<const char*, const char*> mezok[] = {{"varos", "city"}, {"utca", "street"}, {"isz", "zip"},
                                                         {"fax", "fax"},    {"telefon", "tel"}, {"cegnev", "company"}};
    if (!p->IsEmpty())
        for (const auto& [cel, forras] : mezok)
            F(Level, cel)->SetAsString(S(p.get(), forras));
    F(Level, "nev")->SetAsInteger(aNev);
    std::unique_ptr<TTervixQuery> n(CreateTervixQuery(nullptr, L("select nev, email from nev where kod=:kod")));
    n->ParamByName(L("kod"))->SetAsInteger(aNev);
    n->Open();
    const QString nev = n->IsEmpty() ? QString() : S(n.get(), "nev");
    F(Level, "megszolit")->SetAsString(L("Tisztelt ") + nev + L("!"));
    F(Level, "email")->SetAsString(n->IsEmpty() ? QString() : S(n.get(), "email"));
    // Holds the contact's name, which IktatBtnClick later passes on as the addressee of the mail.
    F(Level, "usernev")->SetAsString(nev);
    TervixQuery::ReopenByParam(Nevek, L("partner"), aPartner, true);
}

// Builds a new letter from the jobs of offer ASzam, which must be set beforehand. False means that
// no supplier was chosen and the window should not open.
bool TKeroForm::UjKeroLevel()
{
    int partner = 0, nev = 0;
    if (!PartnerKapcsolattarto(partner, nev))
        return false;
    std::unique_ptr<TTervixQuery> munkak(
        CreateTervixQuery(nullptr, L("select * from munka where ajanlat=:szam order by kod")));
    munkak->ParamByName(L("szam"))->SetAsInteger(ASzam);
    munkak->Open();
    std::unique_ptr<TTervixQuery> aj(
        CreateTervixQuery(nullptr, L("select cim, egyszerumod, egyszerutechmod from ajanlat where szam=:szam")));
    aj->ParamByName(L("szam"))->SetAsInteger(ASzam);
    aj->Open();
    const QString ajCim = aj->IsEmpty() ? QString() : S(aj.get(), "cim");

    std::unique_ptr<TAjanlatListaForm> v(CreateForm<TAjanlatListaForm>(nullptr));
    QList<int> kodok;
    for (munkak->First(); !munkak->Eof(); munkak->Next()) {
        auto* i = new QListWidgetItem(QString::number(ASzam) + u'/' + S(munkak.get(), "verzio") + L(". ") + ajCim +
                                          L(" - ") + S(munkak.get(), "cim"),
                                      v->Lista);
        // The jobs are ticked from the start, so a single job can skip the chooser and still be
        // taken over.
        i->setCheckState(Qt::Checked);
        kodok << F(munkak.get(), "kod")->AsInteger();
    }
    // The chooser is left out only for exactly one job. With several, or none, it is shown, and
    // cancelling it still returns true.
    if (kodok.size() != 1 && v->ShowModal() != mrOk)
        return true;   // the editor opens on empty tables
    // Read from the chooser even when it wasn't shown; its initial state applies then.
    const bool vagott = v->cbVagottMeret->isChecked();
    for (TTervixClientDataSet* d : {Level, Levelfo, Levelal})
        Kiurites(d);
    LevelRekord(partner, nev);
    F(Level, "udv")->SetAsString(L("Tisztelettel:"));
    F(Level, "fej")->SetAsString(HtmlBekezdes(GlobalOpcioTabla()->ReadOption(L("KeroStart"), QString())));
    F(Level, "vege")->SetAsString(HtmlBekezdes(GlobalOpcioTabla()->ReadOption(L("KeroVege"), QString())));
    F(Level, "alanev")->SetAsString(TervixCommonTools::CurUserData.nev);
    if (const TTervixUserData* u = TervixCommonTools::GetUserData(TervixCommonTools::AktUserKod))
        F(Level, "alabeoszt")->SetAsString(u->daBeosztas());
    F(Level, "cim")->SetAsString(QString::number(ASzam) + L(". ") + ajCim);
    // Uses the title written just before. For offer 1234 named "Katalógus" the title is "1234.
    // Katalógus", and the subject is the translated request text, " - " and that title.
    F(Level, "targy")->SetAsString(kxsimpletranstools::GlobalTransTool()->CrossTransEx(L("Árajánlat kérés")) +
                                   L(" - ") + S(Level, "cim"));
    Level->Post();

    const bool egyszeru = !aj->IsEmpty() && F(aj.get(), "egyszerumod")->AsBoolean() &&
                          F(aj.get(), "egyszerutechmod")->AsInteger() == 40;
    std::unique_ptr<TTervixQuery> tagok(
        CreateTervixQuery(nullptr, L("select * from tag where munka=:munka order by kod")));
    // What the previous block contained, compared below to decide which rows of the next block are
    // printed. They start empty, so a value that is empty in the first block counts as unchanged.
    QString elozoHozott, elozoMeret, elozoTerjed, elozoTag, elozoKoteszet, elozoPld;
    QString elozoX, elozoY;
    int sor = 0;
    // The list was filled from this query in the same order, so the row number finds the job's
    // tick. It is stepped in the loop head to keep both in line when an unticked job is skipped.
    // Sorting the list would break the pairing.
    for (munkak->First(); !munkak->Eof(); munkak->Next(), ++sor) {
        QListWidgetItem* item = v->Lista->item(sor);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        TDataSet* m = munkak.get();
        const int munka = F(m, "kod")->AsInteger();
        Levelfo->Append();
        F(Levelfo, "ajanlat")->SetAsInteger(ASzam);
        // The job's key serves as the block's key in memory, and its part lines below get the same
        // value. Filing replaces it with the real block key.
        F(Levelfo, "kod")->SetAsInteger(munka);
        F(Levelfo, "munkakod")->SetAsInteger(munka);
        F(Levelfo, "ajanlatok_cim")->SetAsString(item->text());
        F(Levelfo, "lcim")->SetAsBoolean(true);
        F(Levelfo, "lleiras")->SetAsBoolean(false);
        F(Levelfo, "leiras")->SetAsString(QString());
        F(Levelfo, "munkameretx")->SetAsFloat(F(m, "meretx")->AsFloat());
        F(Levelfo, "munkamerety")->SetAsFloat(F(m, "merety")->AsFloat());
        QString meret = S(m, "meretx").trimmed() + u'x' + S(m, "merety") + u' ' +
                        Meret::GetMeretNev(F(m, "meretx")->AsFloat(), F(m, "merety")->AsFloat());
        F(Levelfo, "hozott")->SetAsString(Kero::HozottAnyagok().value(0));
        F(Levelfo, "koteszet")->SetAsString(S(m, "kottipus"));
        F(Levelfo, "cim")->SetAsString(S(m, "verzio") + L(". ") + S(m, "cim"));
        F(Levelfo, "munkapld")->SetAsInteger(int(F(m, "pld")->AsFloat()));

        TervixQuery::ReopenByParam(tagok.get(), L("munka"), munka, true);
        QStringList alairas;
        bool elso = true;
        for (tagok->First(); !tagok->Eof(); tagok->Next()) {
            TDataSet* t = tagok.get();
            // For such an offer the first part's unfolded size replaces the job's size, for
            // instance "Kiterített méret: 420x297 mm". Later parts don't change it.
            if (elso && egyszeru)
                meret = L("Kiterített méret: ") + S(t, "meretx") + u'x' + S(t, "merety") + L(" mm");
            Levelal->Append();
            F(Levelal, "kod")->SetAsInteger(munka);
            F(Levelal, "tipus")->SetAsString(TagTipusSzoveg(t));
            // Pairs of target field in the part line and source field of the part. The values are
            // copied as variants, so an empty source field stays null instead of becoming 0.
            const std::pair<const char*, const char*> mezok[] = {
                {"tagmeretx", "meretx"}, {"tagmerety", "merety"}, {"tagpapirnev", "papirnev"},
                {"tagpapirsuly", "papirsuly"}, {"tagszin1", "szin1"}, {"tagszin2", "szin2"}, {"tagoldal", "oldal"},
                {"tagmaxoldal", "maxoldal"}, {"tagdb", "db"}, {"tagtipus", "tipus"}, {"tagfixpld", "fixpld"},
                {"tagcszin", "cszin"}, {"tagvolumen", "volumen"}, {"tagfelulet", "felulet"}, {"tagmeretz", "meretz"}};
            for (const auto& [cel, forras] : mezok)
                F(Levelal, cel)->SetAsVariant(F(t, forras)->AsVariant());
            // The cut size is filled only if it was asked for in the chooser; otherwise the two
            // fields stay empty.
            if (vagott) {
                F(Levelal, "tagvagottx")->SetAsVariant(F(t, "vagottx")->AsVariant());
                F(Levelal, "tagvagotty")->SetAsVariant(F(t, "vagotty")->AsVariant());
            }
            // Gathers the contents of the job's parts into one text, used only to see whether they
            // differ from the previous block's. The kod field is left out because it differs
            // between jobs and would make each block look changed; id is a key as well.
            for (TField* f : Levelal->Fields())
                if (f->FieldName().compare(L("kod"), Qt::CaseInsensitive) != 0 &&
                    f->FieldName().compare(L("id"), Qt::CaseInsensitive) != 0)
                    alairas << f->AsString();
            Levelal->Post();
            // The laminating materials are added as lines of their own, after the first part. They
            // carry the name, thickness and weight only. A material "PE" with a thickness of 30 is
            // written as "PE 30 µm", and with 0 simply as "PE".
            if (elso && egyszeru && Technologiak[37]) {
                std::unique_ptr<TTervixQuery> kasir(CreateTervixQuery(
                    nullptr, L("select * from flxkasiranyag where tag=:kod order by kod")));
                kasir->ParamByName(L("kod"))->SetAsInteger(F(t, "kod")->AsInteger());
                kasir->Open();
                for (kasir->First(); !kasir->Eof(); kasir->Next()) {
                    Levelal->Append();
                    F(Levelal, "kod")->SetAsInteger(munka);
                    const double vol = F(kasir.get(), "volumen")->AsFloat();
                    F(Levelal, "tagpapirnev")->SetAsString(S(kasir.get(), "papirnev") +
                                                           (vol > 0 ? u' ' + S(kasir.get(), "volumen") + L(" µm")
                                                                    : QString()));
                    F(Levelal, "tagvolumen")->SetAsFloat(vol);
                    F(Levelal, "tagpapirsuly")->SetAsVariant(F(kasir.get(), "papirsuly")->AsVariant());
                    Levelal->Post();
                }
            }
            elso = false;
        }
        F(Levelfo, "meret")->SetAsString(meret);
        const QString terjedelem = S(m, "oldal") + L(" oldal");
        F(Levelfo, "terjedelem")->SetAsString(terjedelem);
        const QString sig = alairas.join(QString()).trimmed();
        // The two numbers are joined just for the comparison; this text is never stored.
        const QString pld = S(Levelfo, "munkapld") + S(Levelfo, "pld");
        // The first block shows every row; later ones only what changed.
        F(Levelfo, "lhozott")->SetAsBoolean(S(Levelfo, "hozott") != elozoHozott);
        // Compares with the block directly before it, not with the first. With sizes A, A, B, A
        // the size is printed in blocks one, three and four. The text is compared beside the
        // numbers because it may hold the unfolded size.
        F(Levelfo, "lmeret")->SetAsBoolean(S(Levelfo, "munkameretx") != elozoX || S(Levelfo, "munkamerety") != elozoY ||
                                           meret != elozoMeret);
        F(Levelfo, "lterjed")->SetAsBoolean(terjedelem != elozoTerjed);
        F(Levelfo, "ltag")->SetAsBoolean(sig != elozoTag);
        F(Levelfo, "lkoteszet")->SetAsBoolean(S(Levelfo, "koteszet") != elozoKoteszet);
        F(Levelfo, "lpld")->SetAsBoolean(pld != elozoPld);
        // Unticked jobs never get here, so the comparison is always with a block that is in the
        // letter.
        elozoHozott = S(Levelfo, "hozott");
        elozoX = S(Levelfo, "munkameretx");
        elozoY = S(Levelfo, "munkamerety");
        elozoMeret = meret;
        elozoTerjed = terjedelem;
        elozoTag = sig;
        elozoKoteszet = S(Levelfo, "koteszet");
        elozoPld = pld;
        Levelfo->Post();
    }
    Levelfo->First();
    return true;
}

// Reuses the texts, blocks and part lines of filed letter aKod for a newly chosen supplier. The
// recipient's data comes from LevelRekord, not from the old letter. False means that no supplier
// was chosen or the letter doesn't exist.
bool TKeroForm::KeroLevelMasikbol(int aKod)
{
    int partner = 0, nev = 0;
    if (!PartnerKapcsolattarto(partner, nev))
        return false;
    for (TTervixClientDataSet* d : {Level, Levelfo, Levelal})
        Kiurites(d);
    std::unique_ptr<TTervixQuery> k(CreateTervixQuery(nullptr, L("select * from kero where kod=:kod")));
    k->ParamByName(L("kod"))->SetAsInteger(aKod);
    k->Open();
    if (k->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A levél nem található!"));
        return false;
    }
    LevelRekord(partner, nev);
    for (const char* n : {"udv", "fej", "vege", "cim"})
        F(Level, n)->SetAsVariant(F(k.get(), n)->AsVariant());
    // Filing writes this offer number to the new letter and uses it for blocks that have none.
    ASzam = F(k.get(), "ajanlat")->AsInteger();
    QString targy = S(k.get(), "targy");
    // An old letter without a subject gets one made from its title.
    if (targy.isEmpty())
        targy = L("Árajánlat kérés - ") + S(k.get(), "cim");
    F(Level, "targy")->SetAsString(targy);
    Level->Post();

    std::unique_ptr<TTervixQuery> fo(CreateTervixQuery(nullptr, L("select * from kerofo where level=:kod order by kod")));
    fo->ParamByName(L("kod"))->SetAsInteger(aKod);
    fo->Open();
    std::unique_ptr<TTervixQuery> regi(CreateTervixQuery(nullptr, L("select * from ajanlatok where kod=:kod")));
    for (fo->First(); !fo->Eof(); fo->Next()) {
        TervixQuery::ReopenByParam(regi.get(), L("kod"), F(fo.get(), "munkaszam")->AsInteger(), true);
        Levelfo->Append();
        // The munkaszam field points to the offer row of the old letter, so it isn't carried over;
        // filing creates a new row and sets it. The old kod is kept, because the part lines copied
        // below refer to it.
        Masolas(fo.get(), Levelfo, {L("munkaszam")});
        // If the old offer row no longer exists, the block keeps what was copied from it, without
        // a title from that row.
        if (!regi->IsEmpty()) {
            F(Levelfo, "munkakod")->SetAsInteger(F(regi.get(), "munka")->AsInteger());
            F(Levelfo, "ajanlat")->SetAsInteger(F(regi.get(), "ajanlat")->AsInteger());
            F(Levelfo, "ajanlatok_cim")->SetAsString(S(regi.get(), "cim"));
        }
        Levelfo->Post();
    }
    std::unique_ptr<TTervixQuery> al(CreateTervixQuery(
        nullptr, L("select keroal.* from keroal inner join kerofo on kerofo.kod=keroal.kod where kerofo.level=:kod "
                   "order by keroal.id")));
    al->ParamByName(L("kod"))->SetAsInteger(aKod);
    al->Open();
    for (al->First(); !al->Eof(); al->Next()) {
        Levelal->Append();
        // Here kod must be copied, as it ties the line to its block, while id is the line's own
        // key and is given anew when filed.
        Masolas(al.get(), Levelal, {L("id")});
        Levelal->Post();
    }
    Levelfo->First();
    return true;
}

// Derives the printable texts of the part lines from their numbers. Preview and filing both call
// it first, so edits made in the grid reach the letter. It walks through the whole table and
// leaves the cursor at the end.
void TKeroForm::ReszSzovegek()
{
    for (Levelal->First(); !Levelal->Eof(); Levelal->Next()) {
        Szerkesztes(Levelal);
        const double suly = F(Levelal, "tagpapirsuly")->AsFloat();
        // A weight of 90 and the paper "Offset" give "90 g/m2 Offset". Without a weight only the
        // name remains, and trimming removes the blank in front of it.
        F(Levelal, "papir")->SetAsString(
            ((suly > 0 ? S(Levelal, "tagpapirsuly") + L(" g/m2") : QString()) + u' ' + S(Levelal, "tagpapirnev"))
                .trimmed());
        const int sz1 = F(Levelal, "tagszin1")->AsInteger(), sz2 = F(Levelal, "tagszin2")->AsInteger();
        // Four colours on one side and none on the other give "4+0 szín". With no colours at all,
        // only the text of tagcszin is used.
        F(Levelal, "szin")->SetAsString(
            ((sz1 + sz2 >= 1 ? QString::number(sz1) + u'+' + QString::number(sz2) + L(" szín") : QString()) + u' ' +
             S(Levelal, "tagcszin"))
                .trimmed());
        // Without a page count the existing text is left as it is.
        if (F(Levelal, "tagoldal")->AsInteger() > 0)
            F(Levelal, "oldal")->SetAsString(S(Levelal, "tagoldal") + L(" oldal"));
        Levelal->Post();
    }
}

// Shows the letter straight from the memory tables, so nothing is filed or mailed by looking at
// it.
void TKeroForm::BitBtn18Click()
{
    ReszSzovegek();
    TTervixLevel l;
    Kerolevel::KeroLevelMemoriabol(l, Level, Levelfo, Levelal);
    HtmlEditor::HTMLMegtekintes(l.Text(), QString());
}

bool TKeroForm::IktatBtnClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Iktatja az ajánlatkérő levelet?")))
        return false;
    // Saves what is still being typed into the head, before the row is copied.
    if (Level->State() == dsEdit || Level->State() == dsInsert)
        Level->Post();
    ReszSzovegek();
    int levelKod = 0;
    {
        // The letter, its blocks with their offer rows and the part lines
        // are filed together or not at all.
        TPgTransaction tr(GlobalPgConnection.data());
        // The queries return no rows and are used only for inserting; each has its key field and
        // the sequence that numbers it.
        std::unique_ptr<TTervixQuery> kero(
            CreateTervixQuery(nullptr, L("select * from kero where 1=0"), true, L("kod"), L("kero_kod_seq")));
        std::unique_ptr<TTervixQuery> fo(
            CreateTervixQuery(nullptr, L("select * from kerofo where 1=0"), true, L("kod"), L("kerofo_kod_seq")));
        std::unique_ptr<TTervixQuery> al(
            CreateTervixQuery(nullptr, L("select * from keroal where 1=0"), true, L("id"), L("keroal_id_seq")));
        std::unique_ptr<TTervixQuery> aj(CreateTervixQuery(nullptr, L("select * from ajanlatok where 1=0"), true,
                                                           L("kod"), L("ajanlatok_kod_seq")));
        for (TTervixQuery* q : {kero.get(), fo.get(), al.get(), aj.get()})
            q->Open();
        Level->First();
        kero->Append();
        Masolas(Level, kero.get(), {L("kod")});
        // The letter is dated on the day of filing, even if the window was opened earlier.
        F(kero.get(), "kelt")->SetAsVariant(QDate::currentDate());
        F(kero.get(), "ajanlat")->SetAsInteger(ASzam);
        kero->Post();
        // The key exists only after Post, and the blocks below need it. For the same reason each
        // offer row is posted before its block, and each block before its part lines.
        levelKod = F(kero.get(), "kod")->AsInteger();
        for (Levelfo->First(); !Levelfo->Eof(); Levelfo->Next()) {
            aj->Append();
            F(aj.get(), "munka")->SetAsInteger(F(Levelfo, "munkakod")->AsInteger());
            F(aj.get(), "partner")->SetAsInteger(F(Level, "partner")->AsInteger());
            F(aj.get(), "kelt")->SetAsVariant(QDate::currentDate());
            F(aj.get(), "ar")->SetAsFloat(0);
            // A block without an offer number of its own takes the one of the letter.
            F(aj.get(), "ajanlat")->SetAsVariant(F(Levelfo, "ajanlat")->IsNull() ? QVariant(ASzam)
                                                                                 : F(Levelfo, "ajanlat")->AsVariant());
            F(aj.get(), "cim")->SetAsString(S(Levelfo, "ajanlatok_cim"));
            aj->Post();
            fo->Append();
            Masolas(Levelfo, fo.get(), {L("kod")});
            F(fo.get(), "level")->SetAsInteger(levelKod);
            F(fo.get(), "munkaszam")->SetAsInteger(F(aj.get(), "kod")->AsInteger());
            fo->Post();
            const int foKod = F(fo.get(), "kod")->AsInteger();
            // Exchanges the memory key for the filed one. If the block has kod 512 in memory and
            // is filed under 90, the part lines with 512 are stored with 90. The part lines are
            // searched from the start for each block.
            const int memKod = F(Levelfo, "kod")->AsInteger();
            for (Levelal->First(); !Levelal->Eof(); Levelal->Next()) {
                if (F(Levelal, "kod")->AsInteger() != memKod)
                    continue;
                al->Append();
                Masolas(Levelal, al.get(), {L("id"), L("kod")});
                F(al.get(), "kod")->SetAsInteger(foKod);
                al->Post();
            }
        }
        tr.Commit();
    }
    // The caller's list is refreshed after the commit, so the new offer rows can appear in it.
    if (ajanlatok && ajanlatok->Active())
        ajanlatok->Refresh();
    const int partner = F(Level, "partner")->AsInteger();
    // Mailing starts only now, with the letter already committed, because it is given the letter's
    // key. A failure here would not undo the filing.
    Kerolevel::KeroLevelEmailKuldes(levelKod, S(Level, "usernev"), S(Level, "email"), partner, S(Level, "targy"));
    QVariant nyomdakod;
    TervixQuery::GetSQLValue(L("select qc_nyomdakod from partner where code=:kod"), {L("kod")}, {partner}, L("qc_nyomdakod"), nyomdakod);
    // An empty or non-numeric code becomes 0, meaning that the partner is not on the network.
    const int halozat = nyomdakod.toString().trimmed().toInt();
    if (halozat > 0) {
        GuiDatamodule::TvxConFeladas(halozat, 0, levelKod, QString(), S(Level, "targy"), 200,
                                     TervixCommonTools::AktUserKod);
        QString token;
        // The token is asked for after the post, with the same partner code, type and letter key.
        // It is then written to every offer row that belongs to the letter's blocks.
        GuiDatamodule::TvxConToken(halozat, 200, levelKod, token);
        TervixQuery::ExecSQLParams(
            L("update ajanlatok set ajk_token=:token where kod in (select munkaszam from kerofo where level=:level)"),
            {L("token"), L("level")}, {token, levelKod});
        // Refreshed a second time, as the token was written after the first one.
        if (ajanlatok && ajanlatok->Active())
            ajanlatok->Refresh();
    }
    SetModalResult(mrOk);
    return true;
}

void TKeroForm::MLTorolClick()
{
    if (!Levelfo->Active() || Levelfo->IsEmpty())
        return;
    try {
        // The block's key is read before anything is deleted, as it selects the part lines that go
        // with it. Lines left behind would have no block.
        const int kod = F(Levelfo, "kod")->AsInteger();
        // Deleting moves the cursor to the following row by itself, so the loop steps on only when
        // it keeps a row. Stepping after a deletion would skip one.
        for (Levelal->First(); !Levelal->Eof();) {
            if (F(Levelal, "kod")->AsInteger() == kod)
                Levelal->Delete();
            else
                Levelal->Next();
        }
        Levelfo->Delete();
    } catch (const Exception&) {
    }
}

void TKeroForm::SpeedButton3Click()
{
    try {
        // Removes only the current part line; its block stays in the letter.
        if (Levelal->Active() && !Levelal->IsEmpty())
            Levelal->Delete();
    } catch (const Exception&) {
    }
}

void TKeroForm::DBLookupComboBox1Click()
{
    if (!Nevek->Active() || Nevek->IsEmpty())
        return;
    Szerkesztes(Level);
    const QString nev = S(Nevek, "nev");
    F(Level, "megszolit")->SetAsString(L("Tisztelt ") + nev + L("!"));
    F(Level, "usernev")->SetAsString(nev);
    const std::pair<const char*, const char*> mezok[] = {
        {"varos", "varos"}, {"utca", "utca"}, {"isz", "isz"}, {"fax", "fax"}, {"email", "email"}};
    // Only the details the contact really has replace those in the letter. A contact with an
    // e-mail address but no city changes the e-mail and keeps the city already there.
    for (const auto& [cel, forras] : mezok)
        if (!S(Nevek, forras).trimmed().isEmpty())
            F(Level, cel)->SetAsString(S(Nevek, forras));
}

namespace Kero {

bool UjKeroLevelMegnyitas(int aASzam, TTervixQuery* aAjanlatok)
{
    std::unique_ptr<TKeroForm> f(CreateForm<TKeroForm>(nullptr));
    // Both values must be set before the letter is built, as UjKeroLevel reads the offer number.
    // The list still belongs to the caller and is only refreshed by the window.
    f->ASzam = aASzam;
    f->ajanlatok = aAjanlatok;
    if (!f->UjKeroLevel())
        return false;
    // True only if the letter was filed, since that is what closes the window with OK.
    return f->ShowModal() == mrOk;
}

bool KeroLevelMasikbolMegnyitas(int aKod, TTervixQuery* aAjanlatok)
{
    std::unique_ptr<TKeroForm> f(CreateForm<TKeroForm>(nullptr));
    f->ajanlatok = aAjanlatok;
    // The offer number isn't set here, because it is taken from the old letter. If that can't be
    // loaded, the form is destroyed without being shown.
    if (!f->KeroLevelMasikbol(aKod))
        return false;
    return f->ShowModal() == mrOk;
}

}  // namespace Kero
