/*
 * Turns the qc_keroal rows of one request item into tag rows of a munka, either without a window
 * or through a form listing both sides. AjanlatTagokMegnyitas fills the form through Beallitas,
 * then either creates the single part at once or shows the window. Both ways end in
 * UjTagFelvetele, which works on the current row of qKeroal and needs a technology stored there
 * first. Updates of qc_keroal go straight to the database, so qKeroal is reopened or refreshed
 * before the new values are read. The qcka_ok flag records progress and is checked on closing.
 */
#include "quotes/tvxconajanlattagok.h"

#include "framework/tervixrovid.h"
#include "quotes/ajanlathivasok.h"

#include "costing/editor/munka.h"
#include "costing/engine/techkontrollerunit.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

// The part editor of the technology, as the calculation editor opens it.
void TagSzerkesztes(int Tag, int Tech) { Munka::GetMunkaForm()->EditTagList->Execute(Tag, Tech, false); }
using TervixRovid::F;

// The technology when exactly one is enabled, else -1.
int EgyetlenTechnologia()
{
    TTervixClientDataSet* t = TervixCommonTools::TechnologiaLista(false);
    if (t->RecordCount() != 1)
        return -1;
    t->First();
    return t->FieldByName(QStringLiteral("kod"))->AsInteger();
}

}  // namespace

namespace TvxConAjanlatTagok {

// False comes back only when AblakNelkul is set and the window would be needed; nothing has been
// written to qc_keroal by then. True means the call was dealt with, not that a part exists: it
// also follows the error for an item with no parts and a window closed without work. An exception
// from UjTagFelvetele passes to the caller.
bool AjanlatTagokMegnyitas(int Tetel, int Munka, int Partner, int Tech, bool AblakNelkul)
{
    std::unique_ptr<TTvxConAjanlatTagokForm, TFormDeleter> f(CreateForm<TTvxConAjanlatTagokForm>(nullptr));
    f->Beallitas(Tetel, Munka, Partner);
    if (f->qKeroal->IsEmpty()) {
        TervixErrorMessage(L("Az ajánlatkéréshez nincs tag!"));
        return true;
    }
    // A positive Tech wins over the single enabled technology. With Tech 0, one enabled technology
    // of code 7 and one request part, 7 is stored and the part is created without a window; with
    // two request parts both get 7 and the window opens.
    const int tech = Tech > 0 ? Tech : EgyetlenTechnologia();
    if (tech > 0 && f->qKeroal->RecordCount() == 1) {
        GlobalPgConnection->ExecSQL(QStringLiteral("update qc_keroal set qcka_techkod = $1 where qcka_kerofokod = $2"),
                                    {tech, Tetel});
        // UjTagFelvetele takes the technology from the dataset, not from the database, so without
        // this reopen it would still see the old qcka_techkod.
        TervixQuery::ReopenByParam(f->qKeroal, QStringLiteral("kod"), Tetel, true);
        f->UjTagFelvetele();
        return true;
    }
    if (AblakNelkul)
        return false;
    if (tech > 0) {
        GlobalPgConnection->ExecSQL(QStringLiteral("update qc_keroal set qcka_techkod = $1 where qcka_kerofokod = $2"),
                                    {tech, Tetel});
        TervixUtils::FrissitesKulcsPozicioval(f->qKeroal, QStringLiteral("qcka_kod"));
    } else {
        TervixShowMessage(L("Állítsa be a tagokhoz a használni kívánt technológiát!"));
    }
    f->ShowModal();
    return true;
}

}  // namespace TvxConAjanlatTagok

// The queries are only created here; Beallitas opens them. Init comes last because the grids bind
// to the data sources and the scroll listener attaches to qKeroal.
TTvxConAjanlatTagokForm::TTvxConAjanlatTagokForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qKeroal = CreateTervixQuery(this, QStringLiteral("select * from qc_keroal where qcka_kerofokod = :kod order by qcka_kod"));
    qKeroal->setObjectName(QStringLiteral("qKeroal"));
    // The left join keeps parts whose gep has no match; they show with an empty machine name.
    qTagok = CreateTervixQuery(this, QStringLiteral("select t.kod, t.megj, t.oldal, t.szin1, t.szin2, t.felulet, t.papirnev,"
                                                    " t.papirsuly, t.techkod, g.nev as gepnev from tag t"
                                                    " left join gep g on g.kod = t.gep where t.munka = :munka order by t.kod"));
    qTagok->setObjectName(QStringLiteral("qTagok"));
    dsKeroal = new TDataSource(this);
    dsKeroal->setObjectName(QStringLiteral("dsKeroal"));
    dsKeroal->SetDataSet(qKeroal);
    dsTagok = new TDataSource(this);
    dsTagok->setObjectName(QStringLiteral("dsTagok"));
    dsTagok->SetDataSet(qTagok);
    Init();
}

TTvxConAjanlatTagokForm::~TTvxConAjanlatTagokForm() = default;

void TTvxConAjanlatTagokForm::Init()
{
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    cbTechnologia->SetDropDownListStyle(lsFixedList);
    tvKeroal = PartnerRacs::Nezet(cxGridKeroal, QStringLiteral("tvKeroal"), dsKeroal,
                                  {{"colTipus", "qcka_tipus", "Megnevezés"},
                                   {"colTechnologia", "qcka_techkod", "Technológia"},
                                   {"colOk", "qcka_ok", "Feldolgozva"}});
    tvTagok = PartnerRacs::Nezet(cxGridTagok, QStringLiteral("tvTagok"), dsTagok,
                                 {{"colMegnevezes", "megj", "Megnevezés"},
                                  {"colOldal", "oldal", "Oldal"},
                                  {"colSzin1", "szin1", "E."},
                                  {"colSzin2", "szin2", "H."},
                                  {"colFelulet", "felulet", "Felület"},
                                  {"colAlapanyag", "papirnev", "Alapanyag"},
                                  {"colSuly", "papirsuly", "g/m2"},
                                  {"colGep", "gepnev", "Gép"}});
    // The names are added in dataset order, so combo index i stands for record i + 1.
    // TechnologiaMutatas and TechnologiaValtozas both rely on this.
    QStringList tech;
    TTervixClientDataSet* t = TervixCommonTools::TechnologiaLista(false);
    for (t->First(); !t->Eof(); t->Next())
        tech << t->FieldByName(QStringLiteral("nev"))->AsString();
    cbTechnologia->SetItems(tech);
    qKeroal->AfterScroll.AddListener([this](TDataSet*) { TechnologiaMutatas(); });
    cbTechnologia->OnEditValueChanged = [this](QObject*) { TechnologiaValtozas(); };
    connect(btnUjTag, &QPushButton::clicked, this, [this] {
        try {
            UjTagClick();
        } catch (const Exception& e) {
            TervixErrorMessage(e.Message());
        }
    });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
}

// Munka and Partner are kept for creating parts later. Tetel lives on only as the kod parameter of
// qKeroal, where CloseQuery reads it back.
void TTvxConAjanlatTagokForm::Beallitas(int Tetel, int Munka, int Partner)
{
    FMunkakod = Munka;
    FPkod = Partner;
    TervixQuery::ReopenByParam(qKeroal, QStringLiteral("kod"), Tetel, true);
    TervixQuery::ReopenByParam(qTagok, QStringLiteral("munka"), Munka, true);
}

// Shows the current row's technology in the combo after each scroll. A code that is not positive
// or not in the list clears the selection; a match at record 3 selects index 2.
void TTvxConAjanlatTagokForm::TechnologiaMutatas()
{
    if (qKeroal->IsEmpty())
        return;
    const int kod = F(qKeroal, "qcka_techkod")->AsInteger();
    TTervixClientDataSet* t = TervixCommonTools::TechnologiaLista(false);
    const bool van = kod > 0 && t->Locate(QStringLiteral("kod"), kod);
    cbTechnologia->SetItemIndex(van ? t->RecNo() - 1 : -1);
}

void TTvxConAjanlatTagokForm::TechnologiaValtozas()
{
    const int i = cbTechnologia->ItemIndex();
    if (i < 0 || qKeroal->IsEmpty())
        return;
    TTervixClientDataSet* t = TervixCommonTools::TechnologiaLista(false);
    t->SetRecNo(i + 1);
    const int kod = t->FieldByName(QStringLiteral("kod"))->AsInteger();
    // Choosing the technology the row already has writes nothing, which also covers a change event
    // raised while TechnologiaMutatas merely displays the row.
    if (kod == F(qKeroal, "qcka_techkod")->AsInteger())
        return;
    GlobalPgConnection->ExecSQL(QStringLiteral("update qc_keroal set qcka_techkod = $1 where qcka_kod = $2"),
                                {kod, F(qKeroal, "qcka_kod")->AsInteger()});
    TervixUtils::FrissitesKulcsPozicioval(qKeroal, QStringLiteral("qcka_kod"));
}

// Creates the tag row, copies the request's data into it, offers the material picker and marks the
// request row processed. The cursor of qKeroal must stay put throughout, since every step reads
// its current row.
int TTvxConAjanlatTagokForm::UjTagFelvetele()
{
    const int tech = F(qKeroal, "qcka_techkod")->AsInteger();
    // An unset hook gives -1 and so ends in the same exception as a failed creation, before the
    // request row is touched.
    const int kod = AjanlatHivasok::UjTagLetrehozasProc ? AjanlatHivasok::UjTagLetrehozasProc(FMunkakod, tech, FPkod, false)
                                                        : -1;
    if (kod < 0)
        throw Exception(L("A tag nem jött létre!"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod = :kod"), true,
                                                      QStringLiteral("kod"), QStringLiteral("tag_kod_seq")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    q->Open();
    q->Edit();
    const auto masol = [&](const char* cel, const char* forras) {
        F(q.get(), cel)->SetAsVariant(F(qKeroal, forras)->AsVariant());
    };
    masol("meretx", "qcka_tagmeretx");
    masol("merety", "qcka_tagmerety");
    masol("meretz", "qcka_tagmeretz");
    masol("papirnev", "qcka_tagpapirnev");
    masol("papirsuly", "qcka_tagpapirsuly");
    masol("szin1", "qcka_tagszin1");
    masol("szin2", "qcka_tagszin2");
    masol("oldal", "qcka_tagoldal");
    masol("maxoldal", "qcka_tagmaxoldal");
    masol("db", "qcka_tagdb");
    // Type 3 is copied, while from 4 upwards the new part keeps the tipus it was created with.
    if (F(qKeroal, "qcka_tagtipus")->AsInteger() < 4)
        masol("tipus", "qcka_tagtipus");
    masol("fixpld", "qcka_tagfixpld");
    masol("cszin", "qcka_tagcszin");
    masol("volumen", "qcka_tagvolumen");
    masol("felulet", "qcka_tagfelulet");
    masol("megj", "qcka_tipus");
    // A positive cut width decides for both dimensions. A cut size of 450 by 320 goes into vagottx
    // and vagotty and equally into papirx and papiry, and vagas is set to 1.
    if (F(qKeroal, "qcka_tagvagottx")->AsFloat() > 0) {
        masol("vagottx", "qcka_tagvagottx");
        masol("vagotty", "qcka_tagvagotty");
        masol("papirx", "qcka_tagvagottx");
        masol("papiry", "qcka_tagvagotty");
        F(q.get(), "vagas")->SetAsFloat(1);
    }
    // The part is kept whatever the picker returns.
    AjanlatHivasok::TagAnyagValasztasProc(q.get());
    // The picker receives the row in edit state and may have posted it itself, so Post runs only
    // if the edit is still open.
    if (q->State() != dsBrowse)
        q->Post();
    // Marked last: an exception earlier leaves the row unprocessed, and CloseQuery still counts
    // it.
    GlobalPgConnection->ExecSQL(QStringLiteral("update qc_keroal set qcka_ok = true where qcka_kod = $1"),
                                {F(qKeroal, "qcka_kod")->AsInteger()});
    return kod;
}

void TTvxConAjanlatTagokForm::UjTagClick()
{
    if (qKeroal->IsEmpty())
        return;
    // A processed row may yield further parts, but only after confirmation, so one request row can
    // have several tag rows.
    if (F(qKeroal, "qcka_ok")->AsBoolean() && !TervixQuestion(L("Újabb tagot hoz létre?")))
        return;
    const int tech = F(qKeroal, "qcka_techkod")->AsInteger();
    if (tech < 1) {
        TervixErrorMessage(L("Nem adott meg technológiát!"));
        return;
    }
    const int tag = UjTagFelvetele();
    TagSzerkesztes(tag, tech);
    TervixUtils::FrissitesKulcsPozicioval(qKeroal, QStringLiteral("qcka_kod"));
    // Steps on to the next request part, ready for the next click. With three rows, row 2 moves to
    // 3 and row 3 stays.
    if (qKeroal->RecNo() < qKeroal->RecordCount())
        qKeroal->Next();
    // Reopened only after the editor has returned, so the list includes what was changed there;
    // the new part is then selected.
    TervixQuery::ReopenByParam(qTagok, QStringLiteral("munka"), FMunkakod, true);
    qTagok->Locate(QStringLiteral("kod"), tag);
}

void TTvxConAjanlatTagokForm::ModositasClick()
{
    if (qTagok->IsEmpty())
        return;
    // The technology comes from the part itself, which can differ from the one now set on the
    // request row.
    TagSzerkesztes(F(qTagok, "kod")->AsInteger(), F(qTagok, "techkod")->AsInteger());
    TervixUtils::FrissitesKulcsPozicioval(qTagok, QStringLiteral("kod"));
}

bool TTvxConAjanlatTagokForm::CloseQuery()
{
    // Counted in the database, so the answer does not depend on how fresh qKeroal is. With three
    // rows and one processed the count is 2 and the question appears; at 0 the decision goes
    // straight to the base class.
    const int nyitott = GlobalPgConnection
                            ->QueryValue(QStringLiteral("select count(*) from qc_keroal where qcka_kerofokod = $1"
                                                        " and not qcka_ok"),
                                         {qKeroal->ParamByName(QStringLiteral("kod"))->Value()})
                            .toInt();
    if (nyitott > 0 && !TervixQuestion(L("Nincs minden tag rögzítve! Valóban bezárja az ablakot?")))
        return false;
    return TTervixDevExForm::CloseQuery();
}
