/*
 * Lists the subcontractor offers of one quote and carries a chosen offer's price into a cost line.
 * Megnyitas loads the offers, and from then on each move in Ajanlatok reloads the other costs in
 * Egyebek and resets the buttons. The same form runs in two modes set by SetValaszto before it is
 * shown: browsing, or picking, where the choice is left in AlvAjanlatkod, Szoveg, FDev and Ar and
 * the form closes with mrOk. The functions at the end create the form, run it modally and read
 * those fields before it is destroyed.
 */
#include "purchasing/rfq/kerolist.h"

#include "communication/attachments/fajlok.h"
#include "communication/letters/tervixlevel.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/rfq/kero.h"
#include "purchasing/rfq/kerolevel.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "ui/cxtervixdevcombo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include "quotes/ajanlat.h"
#include "platform/core/utf8.h"

namespace {

using TervixRovid::S;
using TervixRovid::F;

using TervixRovid::VanSor;

}  // namespace

namespace Kerolist {

QString VanUzenetSQL()
{
    // Two existence tests are added up: no message gives 0+0, only read ones 1+0, at least one
    // unread 1+1. A null qcu_olvasva does not satisfy the "not" and so counts as read. The text
    // refers to ajanlatok by name, so the query that takes it in must have that table in its from
    // clause without an alias.
    return L("(cast(exists(select 1 from tvxconuzenet u where u.qcu_token = ajanlatok.ajk_token) as integer)"
             " + cast(exists(select 1 from tvxconuzenet u where u.qcu_token = ajanlatok.ajk_token"
             " and not u.qcu_olvasva) as integer)) as vanuzenet");
}

void AjanlatOszlopok(TcxGridDBTableView* View)
{
    AddGridColumns(View, {{"partnernev", "Alvállalkozó"},
                                   {"cim", "Cím"},
                                   {"ar", "Kapott ár", {}, 0, true, false, ",0.00"},
                                   {"dev", "Dev."},
                                   {"egyebar", "Egyéb"},
                                   {"ar2", "Egyéb ktg", {}, 0, true, false, ",0.00"},
                                   {"kelt", "Kelt", {}, 0, true, false, "yyyy.mm.dd. hh:nn"},
                                   {"atfutas", "Átfutás"},
                                   {"megjegyzes", "Megjegyzés"},
                                   {"kiajanlva", "Ki."},
                                   {"szam", "Ajánlat szám"},
                                   {"qc_levelkod", "Levél száma"},
                                   {"vanuzenet", "Üzenet"}}, QStringLiteral("col_"));
    // The column must exist before it can be looked up, so this has to follow AddGridColumns.
    View->GetColumnByFieldName(L("kiajanlva"))->Properties.Kind = epkCheckBox;
    // The message state as a picture: none, all read, unread.
    auto elozo = View->OnCustomDrawCell;
    View->OnCustomDrawCell = [elozo](TcxGridDBTableView* Sender, TcxCanvas& C, const TcxGridTableDataCellViewInfo& Info,
                                     bool& Done) {
        if (elozo)
            elozo(Sender, C, Info, Done);
        if (Done || !C.Painter || !Info.Item || Info.Item->DataBinding.FieldName != QLatin1String("vanuzenet"))
            return;
        // Done is set even for state 0, so the cell's background has to be painted here as well;
        // the number itself is not shown.
        C.Painter->fillRect(Info.Bounds, C.Brush.isValid() ? C.Brush : QColor(Qt::white));
        const int allapot = Info.Value.toInt();
        if (allapot >= 1) {
            const QIcon ikon = QApplication::style()->standardIcon(
                allapot >= 2 ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation);
            // The icon is at most 16 pixels and shrinks with the row: a height of 20 gives 16, a
            // height of 14 gives 12. It is centred vertically on the cell.
            const int m = qMin(16, Info.Bounds.height() - 2);
            ikon.paint(C.Painter, QRect(Info.Bounds.left() + 2, Info.Bounds.center().y() - m / 2, m, m));
        }
        Done = true;
    };
}

void EgyebOszlopok(TcxGridDBTableView* View)
{
    AddGridColumns(View, {{"kra_nev", "Megnevezés"}, {"kra_ar", "Ár", {}, 0, true, false, ",0.00"}, {"kra_ft", "M.e."}},
                   QStringLiteral("col_"));
}

void AjanlatGombAllapot(TDataSet* Ajanlatok, QAbstractButton* Level, QAbstractButton* Uzenet)
{
    // Everything below tests this first, so no field is read when there is no current offer; both
    // buttons are then disabled and the bold is taken off.
    const bool van = VanSor(Ajanlatok);
    Level->setEnabled(van && F(Ajanlatok, "qc_levelkod")->AsInteger() > 0);
    Uzenet->setEnabled(van && !S(Ajanlatok, "ajk_token").isEmpty());
    QFont f = Uzenet->font();
    f.setBold(van && F(Ajanlatok, "vanuzenet")->AsInteger() >= 1);
    Uzenet->setFont(f);
}

}  // namespace Kerolist

TKerolistForm::TKerolistForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The left join keeps offers whose partner has no partner row; their partnernev is null. The
    // vanuzenet state is computed by the database, so it changes only when the query is run again.
    Ajanlatok = CreateTervixQuery(this,
                                  QStringList{L("select ajanlatok.*, partner.company as partnernev,"),
                                              Kerolist::VanUzenetSQL(), L("from ajanlatok"),
                                              L("left join partner on partner.code=ajanlatok.partner"),
                                              L("where ajanlat=:ajanlat"), L("order by ajanlatok.kod")}
                                      .join(u'\n'),
                                  true, L("kod"), L("ajanlatok_kod_seq"));
    Egyebek = CreateTervixQuery(this, L("select * from keroarak where kra_ajanlatokkod=:kod order by kra_kod "), true,
                                L("kra_kod"), L("keroarak_kra_kod_seq"));
    dsAjanlatok = new TDataSource(this);
    dsAjanlatok->SetDataSet(Ajanlatok);
    dsEgyebek = new TDataSource(this);
    dsEgyebek->SetDataSet(Egyebek);
    setupUi(this);
    tvAjanlatok = CreateGridView(Grid, L("tvAjanlatok"), dsAjanlatok, {},
        {.GroupByBox = true, .KeyFieldNames = L("kod")});
    Kerolist::AjanlatOszlopok(tvAjanlatok);
    tvEgyebek = CreateGridView(GridEgyeb, L("tvEgyebek"), dsEgyebek, {},
        {.GroupByBox = true, .KeyFieldNames = L("kra_kod")});
    Kerolist::EgyebOszlopok(tvEgyebek);
    // Keeps the lower grid in step with the current offer. Without a current offer the key -1 is
    // used, so that the costs of the previous one do not stay on show.
    Ajanlatok->AfterScroll.AddListener([this](TDataSet*) {
        TervixQuery::ReopenByParam(Egyebek, L("kod"), VanSor(Ajanlatok) ? F(Ajanlatok, "kod")->AsInteger() : -1, true);
        GombAllapot();
    });
    // Ajanlatszam is read when the row is inserted, not when the handler is set, so a new offer
    // belongs to the quote of the latest Megnyitas.
    Ajanlatok->OnNewRecord = [this](TDataSet* d) { F(d, "ajanlat")->SetAsInteger(Ajanlatszam); };
    // A new cost row is tied to the offer that is current at that moment.
    Egyebek->OnNewRecord = [this](TDataSet* d) {
        F(d, "kra_ajanlatokkod")->SetAsInteger(VanSor(Ajanlatok) ? F(Ajanlatok, "kod")->AsInteger() : -1);
    };
    tvAjanlatok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                         Qt::KeyboardModifiers, bool&) { BitBtn3Click(); };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(BitBtn28, &QPushButton::clicked, this, [this] { Kerolevel::KeroLevelekMegnyitas(Ajanlatszam); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(btnSClevel, &QPushButton::clicked, this, [this] {
        if (VanSor(Ajanlatok) && F(Ajanlatok, "qc_levelkod")->AsInteger() > 0)
            TervixLevel::HTMLLevelMegjelenites(L("qc_ajanlatkozlo"), F(Ajanlatok, "qc_levelkod")->AsInteger());
    });
    connect(btnScUzenet, &QPushButton::clicked, this, [this] { btnScUzenetClick(); });
    connect(btnfajlok, &QPushButton::clicked, this, [this] {
        if (VanSor(Ajanlatok))
            Fajlok::FajlokMegjelenitese(L("ARK"), F(Ajanlatok, "kod")->AsInteger(), S(Ajanlatok, "kod"), false);
    });
    connect(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // Both ways of leaving give mrCancel; mrOk comes from BitBtn4Click and cxButton2Click, after
    // they have filled the result fields.
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TKerolistForm::~TKerolistForm() = default;

void TKerolistForm::SetValaszto(bool Valaszto)
{
    // The visibility of BitBtn4 is also how cxButton2Click tells the two modes apart, so hiding or
    // showing it elsewhere would change what a search does.
    BitBtn4->setVisible(Valaszto);
    btnMegsem->setVisible(Valaszto);
    btnBezaras->setVisible(!Valaszto);
}

void TKerolistForm::Megnyitas(int aAjanlat)
{
    // The number is stored before the reopening because the handler for new rows reads it. The
    // costs and buttons are then set explicitly, without relying on a scroll event from the
    // opening.
    Ajanlatszam = aAjanlat;
    TervixQuery::ReopenByParam(Ajanlatok, L("ajanlat"), aAjanlat, true);
    TervixQuery::ReopenByParam(Egyebek, L("kod"), VanSor(Ajanlatok) ? F(Ajanlatok, "kod")->AsInteger() : -1, true);
    GombAllapot();
}

void TKerolistForm::GombAllapot() { Kerolist::AjanlatGombAllapot(Ajanlatok, btnSClevel, btnScUzenet); }

void TKerolistForm::BitBtn1Click()
{
    Kero::UjKeroLevelMegnyitas(Ajanlatszam, Ajanlatok);
    // The letter window gets the offers dataset, so the list is refreshed afterwards and placed
    // back by key.
    TervixUtils::FrissitesKulcsPozicioval(Ajanlatok, L("kod"));
}

void TKerolistForm::cxButton1Click()
{
    if (!VanSor(Ajanlatok))
        return;
    QVariant level;
    // The way from an offer to its letter leads through kerofo: munkaszam holds the offer's key
    // and level the letter's. If offer 310 has a block with level 57, the new letter is started
    // from letter 57.
    TervixQuery::GetSQLValue(L("select level from kerofo where munkaszam=:kod order by kod"), {L("kod")},
                             {F(Ajanlatok, "kod")->AsInteger()}, L("level"), level);
    if (!level.isValid() || level.isNull()) {
        frmTervixMsgDialog::TervixShowMessage(L("Az ajánlatkérő levél nem található !"));
        return;
    }
    Kero::KeroLevelMasikbolMegnyitas(level.toInt(), Ajanlatok);
    TervixUtils::FrissitesKulcsPozicioval(Ajanlatok, L("kod"));
}

void TKerolistForm::BitBtn3Click()
{
    if (!VanSor(Ajanlatok))
        return;
    // The row is in edit state before the window opens, so that the window can write into it. Post
    // or Cancel then settles the offer row alone; the rows of Egyebek are not touched by either.
    Ajanlatok->Edit();
    if (Kerolist::NyomdaArProc(Ajanlatok, Egyebek))
        Ajanlatok->Post();
    else
        Ajanlatok->Cancel();
    // The list moves on after OK and after cancel alike. A failed move is swallowed, since the
    // offer row has already been settled by then.
    try {
        Ajanlatok->Next();
    } catch (const Exception&) {
    }
}

void TKerolistForm::BitBtn7Click()
{
    if (VanSor(Ajanlatok) && frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        Ajanlatok->Delete();
}

void TKerolistForm::btnScUzenetClick()
{
    if (!VanSor(Ajanlatok) || S(Ajanlatok, "ajk_token").isEmpty())
        return;
    // The key is saved before the window opens, because closing the query loses the current row.
    // Running the query again is what brings in the new message state, and Locate returns to the
    // same offer.
    const int kod = F(Ajanlatok, "kod")->AsInteger();
    TvxConUzenet::TvxConUzenetekMegnyitas(S(Ajanlatok, "ajk_token"), L("AJ"), QString::number(Ajanlatszam),
                                          Ajanlatszam);
    Ajanlatok->Close();
    Ajanlatok->Open();
    Ajanlatok->Locate(L("kod"), kod);
    GombAllapot();
}

void TKerolistForm::cxButton2Click()
{
    int kod = -1;
    QString szoveg, dev;
    double ar = 0;
    // In browse mode the search can be used for looking only: its result is dropped and the form
    // stays open. In picker mode an offer of any quote may be taken over.
    if (KeroKereso::AjanlatKeresesMegnyitas(kod, szoveg, dev, ar) && BitBtn4->isVisible()) {
        AlvAjanlatkod = kod;
        Szoveg = szoveg;
        FDev = dev;
        Ar = ar;
        SetModalResult(mrOk);
    }
}

void TKerolistForm::BitBtn4Click()
{
    if (!VanSor(Ajanlatok))
        return;
    AlvAjanlatkod = F(Ajanlatok, "kod")->AsInteger();
    Ar = F(Ajanlatok, "ar")->AsFloat();
    FDev = S(Ajanlatok, "dev");
    // The text that ends up in the cost line is the partner's name and the offer number, taken
    // from the current row.
    Szoveg = S(Ajanlatok, "partnernev") + u' ' + S(Ajanlatok, "szam");
    SetModalResult(mrOk);
}

namespace Kerolist {

bool Kerolista_Ajanlathoz(int aAjanlat)
{
    std::unique_ptr<TKerolistForm> f(CreateForm<TKerolistForm>(nullptr));
    f->SetValaszto(false);
    f->Megnyitas(aAjanlat);
    // In browse mode neither the hidden BitBtn4 nor the search gives mrOk, so false is the usual
    // result here and does not mean an error.
    return f->ShowModal() == mrOk;
}

bool AlvallalkozoiArValasztas(int aAjanlat, int& vKod)
{
    std::unique_ptr<TKerolistForm> f(CreateForm<TKerolistForm>(nullptr));
    f->SetValaszto(true);
    f->Megnyitas(aAjanlat);
    // The form is checked before it is shown: an empty list gives a message and false. vKod is
    // written only when true is returned.
    if (f->Ajanlatok->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Az ajánlathoz nem tartozik alvállalkozói ár!"));
        return false;
    }
    if (f->ShowModal() != mrOk)
        return false;
    vKod = f->AlvAjanlatkod;
    return true;
}

bool AlvallalkozoiArAtvetel(int aAjanlat, TDataSet* aKoltseg, TDataSet* aAnyagok)
{
    // A quote number below 1 stands for the quote that is open at the moment.
    const int ajanlat = aAjanlat < 1 ? Ajanlat::NyitottAjanlatSzam() : aAjanlat;
    std::unique_ptr<TKerolistForm> f(CreateForm<TKerolistForm>(nullptr));
    f->SetValaszto(true);
    f->Megnyitas(ajanlat);
    int kod = -1;
    QString szoveg, dev;
    double ar = 0;
    bool valasztva;
    if (!f->Ajanlatok->IsEmpty()) {
        valasztva = f->ShowModal() == mrOk;
        kod = f->AlvAjanlatkod;
        szoveg = f->Szoveg;
        dev = f->FDev;
        ar = f->Ar;
    } else {
        // With no offer on the quote the list is skipped and the search opens at once; it fills
        // the same four variables, so the rest of the function need not know where the price came
        // from.
        valasztva = KeroKereso::AjanlatKeresesMegnyitas(kod, szoveg, dev, ar);
    }
    if (!valasztva || kod < 0)
        return false;
    // Nothing has been written up to this question, so a "no" leaves both the offer and the cost
    // line as they were.
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban frissíti az árat?")))
        return false;
    TervixQuery::ExecSQLParams(L("update ajanlatok set kiajanlva=true where kod=:kod"), {L("kod")}, {kod});
    // Only a line in browse state is switched to editing; one the caller is already inserting or
    // editing is continued. In each case the Post below stores it.
    if (aKoltseg->State() == dsBrowse)
        aKoltseg->Edit();
    F(aKoltseg, "taskara")->SetAsString(szoveg);
    F(aKoltseg, "ar")->SetAsFloat(ar);
    // The currency and its rate are filled only for these two kinds of program, and only if the
    // cost dataset has the field; otherwise just the number in ar is taken over.
    if ((TervixCommonTools::IsBrokerProgram() || TervixCommonTools::IsCsomagoloNyomda()) &&
        aKoltseg->FindField(L("tktg_dev"))) {
        F(aKoltseg, "tktg_dev")->SetAsString(dev);
        F(aKoltseg, "tktg_arfolyam")->SetAsFloat(cxTervixDevCombo::GetDevizaArfolyam(dev));
    }
    aKoltseg->Post();
    if (aAnyagok) {
        std::unique_ptr<TTervixQuery> igeny(CreateTervixQuery(
            nullptr, L("select * from keroanyag where keroany_kerofokod=:kod order by keroany_kod")));
        igeny->ParamByName(L("kod"))->SetAsInteger(kod);
        igeny->Open();
        if (!igeny->IsEmpty() && frmTervixMsgDialog::TervixQuestion(L("Felveszi az anyagszükségletet is?"))) {
            // A "no" here does not stop the take-over, it keeps the present rows and appends after
            // them. With 2 rows in the list and 3 needs, "yes" ends with 3 rows and "no" with 5.
            if (!aAnyagok->IsEmpty() && frmTervixMsgDialog::TervixQuestion(L("Felülírja a jelenlegi listát?")))
                while (!aAnyagok->IsEmpty()) {
                    aAnyagok->First();
                    aAnyagok->Delete();
                }
            for (igeny->First(); !igeny->Eof(); igeny->Next()) {
                aAnyagok->Append();
                // The names pair up by their endings, for example keroany_suly goes into
                // munkaany_suly. A field the target list lacks is skipped, while each source field
                // whose target exists is read from the query.
                for (const char* m : {"nev", "me", "szi", "dev", "x", "y", "suly", "iv", "ar", "arfolyam", "artipus"})
                    if (TField* c = aAnyagok->FindField(L("munkaany_") + QLatin1String(m)))
                        c->SetAsVariant(igeny->FBN(L("keroany_") + QLatin1String(m))->AsVariant());
                aAnyagok->Post();
            }
        }
    }
    // True means that the price was taken over; refusing the materials does not change it, as the
    // cost line is already posted by then.
    return true;
}

}  // namespace Kerolist
