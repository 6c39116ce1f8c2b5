#include "portal/frmqwdiszpo.h"

#include "dispatch/instructions/ujdiszpoform.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/imagelist.h"
#include "portal/qwfajlok.h"

#include <QPainter>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

using TervixRovid::VanSor;
using TervixRovid::F;

}  // namespace

namespace frmQWDiszpo {

QString AllapotNev(int Allapot)
{
    switch (Allapot) {
    case -1: return Ford("Törölt");
    case 0: return Ford("Új");
    case 1: return Ford("Módosítva");
    default: return QString();
    }
}

bool QWDiszpoMegjelenitese(int ATaska)
{
    std::unique_ptr<TqwDiszpoForm, TFormDeleter> f(CreateForm<TqwDiszpoForm>(nullptr));
    if (!f->Megnyitas(ATaska)) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A táskához nincs webes diszpó!"));
        return false;
    }
    f->ShowModal();
    return f->Valtozott;
}

}  // namespace frmQWDiszpo

TqwDiszpoForm::TqwDiszpoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    WebDiszpo = CreateTervixQuery(this, QStringLiteral("select * from qw_webdiszpo where taska_kod=:szam order by kod"),
                                  true, QStringLiteral("kod"), QStringLiteral("qw_webdiszpo_kod_seq"));
    WebDiszpo->setObjectName(QStringLiteral("WebDiszpo"));
    TaskaDiszpo = CreateTervixQuery(this, QStringLiteral("select * from szallit where taskaszam=:tsz order by kod"), true,
                                    QStringLiteral("kod"), QStringLiteral("szallit_kod_seq"));
    TaskaDiszpo->setObjectName(QStringLiteral("TaskaDiszpo"));
    dsWebDiszpo = new TDataSource(this);
    dsWebDiszpo->SetDataSet(WebDiszpo);
    dsTaskaDiszpo = new TDataSource(this);
    dsTaskaDiszpo->SetDataSet(TaskaDiszpo);
    setupUi(this);
    WebDiszpo->AddAllFields();
    WebDiszpo->AddCalcField(QStringLiteral("allapotnev"), DefaultFieldClass(ftString), 20);
    WebDiszpo->OnCalcFields = std::bind_front(&TqwDiszpoForm::on_WebDiszpo_CalcFields, this);
    TaskaDiszpo->AddAllFields();
    TaskaDiszpo->AddCalcField(QStringLiteral("tipusnev"), DefaultFieldClass(ftString), 30);
    TaskaDiszpo->AddCalcField(QStringLiteral("kapcsolat"), DefaultFieldClass(ftString), 10);
    // "kapcsolat" holds no value: its cell shows the link mark (below).
    TaskaDiszpo->OnCalcFields = std::bind_front(&TqwDiszpoForm::on_TaskaDiszpo_CalcFields, this);
    tvWeb = CreateGridView(gWeb, QStringLiteral("tvWeb"), dsWebDiszpo,
                           {{"idopont", Ford("Dátum")},
                            {"idopont_megjegyzes", Ford("Idő")},
                            {"mennyiseg", Ford("Mennyiség"), {}, 0, true, false, L(",0.####")},
                            {"cegnev", Ford("Cég")},
                            {"varos", Ford("Város")},
                            {"allapotnev", Ford("Módosítás")},
                            {"rendben", Ford("OK")}},
                           {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    tvTervix = CreateGridView(gTervix, QStringLiteral("tvTervix"), dsTaskaDiszpo,
                              {{"datum", Ford("Dátum")},
                               {"ido", Ford("Idő")},
                               {"pld", Ford("Mennyiség"), {}, 0, true, false, L(",0.####")},
                               {"ceg", Ford("Cég")},
                               {"varos", Ford("Város")},
                               {"tipusnev", Ford("Típus")},
                               {"kapcsolat", Ford("Kapcsolat")}},
                              {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    // The instructions linked to the current portal item: yellow, with the
    // link mark in their "Kapcsolat" cell.
    TcxStyle* sarga = QWFajlok::SkinStilus(this, "styleSarga");
    tvTervix->OnGetContentStyle = [this, sarga](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                                TcxStyle*& s) {
        if (r.RecordIndex() >= 0 && Kapcsolt(v->DataController()->Values(r.RecordIndex(), QStringLiteral("webdiszpo_kod"))))
            s = sarga;
    };
    tvTervix->OnCustomDrawCell = std::bind_front(&TqwDiszpoForm::on_tvTervix_CustomDrawCell, this);
    WebDiszpo->AfterScroll.AddListener(std::bind_front(&TqwDiszpoForm::on_WebDiszpo_AfterScroll, this));
    TaskaDiszpo->AfterScroll.AddListener(std::bind_front(&TqwDiszpoForm::on_TaskaDiszpo_AfterScroll, this));
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { btnFelveszClick(); });
    connect(btnRendben, &QPushButton::clicked, this, [this] { btnRendbenClick(); });
    connect(btnKapcsol, &QPushButton::clicked, this, [this] { btnKapcsolClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

void TqwDiszpoForm::on_WebDiszpo_CalcFields(TDataSet* d)
{
    F(d, "allapotnev")->SetAsString(frmQWDiszpo::AllapotNev(F(d, "allapot")->AsInteger()));
}

void TqwDiszpoForm::on_TaskaDiszpo_CalcFields(TDataSet* d)
{
    F(d, "tipusnev")->SetAsString(dmKonstansok::DiszpoTipusNev(F(d, "tipus")->AsInteger()));
}

void TqwDiszpoForm::on_tvTervix_CustomDrawCell(TcxGridDBTableView* v, TcxCanvas& C,
                                               const TcxGridTableDataCellViewInfo& Info, bool& Done)
{
    if (!C.Painter || !Info.Item || Info.Item->DataBinding.FieldName != u"kapcsolat"
        || Info.GridRecord.RecordIndex() < 0
        || !Kapcsolt(v->DataController()->Values(Info.GridRecord.RecordIndex(), QStringLiteral("webdiszpo_kod"))))
        return;
    C.Painter->fillRect(Info.Bounds, C.Brush.isValid() ? C.Brush : QColor(Qt::white));
    if (TSkinData* skin = dmSkin::GlobalSkinData())
        skin->BtnImageList->Draw(*C.Painter, Info.Bounds.left() + (Info.Bounds.width() - 16) / 2,
                                 Info.Bounds.top() + 1, KapcsolatKep);
    Done = true;
}

void TqwDiszpoForm::on_WebDiszpo_AfterScroll(TDataSet*)
{
    if (WebDiszpo->ControlsDisabled())
        return;
    Reszletek();
    if (VanSor(TaskaDiszpo))
        tvTervix->Invalidate();
}

void TqwDiszpoForm::on_TaskaDiszpo_AfterScroll(TDataSet*)
{
    if (!TaskaDiszpo->ControlsDisabled())
        Reszletek();
}

TqwDiszpoForm::~TqwDiszpoForm() = default;

bool TqwDiszpoForm::Megnyitas(int ATaska)
{
    Taska = ATaska;
    if (!TervixQuery::ReopenByParam(WebDiszpo, QStringLiteral("szam"), ATaska, true))
        return false;
    TervixQuery::ReopenByParam(TaskaDiszpo, QStringLiteral("tsz"), ATaska, true);
    Valtozott = false;
    Reszletek();
    return true;
}

bool TqwDiszpoForm::Kapcsolt(const QVariant& WebdiszpoKod) const
{
    return VanSor(WebDiszpo) && WebdiszpoKod.toInt() == F(WebDiszpo, "kod")->AsInteger();
}

void TqwDiszpoForm::Reszletek()
{
    if (VanSor(WebDiszpo))
        lblWebReszlet->setText(
            Ford("Dátum: ") + F(WebDiszpo, "idopont")->DisplayText() + u' ' + F(WebDiszpo, "idopont_megjegyzes")->AsString()
            + u'\n' + Ford("Cég: ") + F(WebDiszpo, "cegnev")->AsString() + u'\n' + Ford("Cím: ")
            + F(WebDiszpo, "isz")->AsString() + u' ' + F(WebDiszpo, "varos")->AsString() + u' '
            + F(WebDiszpo, "utca")->AsString() + u'\n' + Ford("Kontakt: ") + F(WebDiszpo, "kontaktnev")->AsString()
            + u'\n' + Ford("Telefon: ") + F(WebDiszpo, "telefon")->AsString() + u'\n' + Ford("Mennyiség: ")
            + F(WebDiszpo, "mennyiseg")->DisplayText() + u'\n' + F(WebDiszpo, "megjegyzes")->AsString());
    else
        lblWebReszlet->clear();
    if (VanSor(TaskaDiszpo))
        lblTervixReszlet->setText(
            Ford("Dátum: ") + F(TaskaDiszpo, "datum")->DisplayText() + u' ' + F(TaskaDiszpo, "ido")->AsString() + u'\n'
            + Ford("Cég: ") + F(TaskaDiszpo, "ceg")->AsString() + u'\n' + Ford("Cím: ") + F(TaskaDiszpo, "isz")->AsString()
            + u' ' + F(TaskaDiszpo, "varos")->AsString() + u' ' + F(TaskaDiszpo, "utca")->AsString() + u'\n'
            + Ford("Kontakt: ") + F(TaskaDiszpo, "kontakt")->AsString() + u'\n' + Ford("Telefon: ")
            + F(TaskaDiszpo, "tel")->AsString() + u'\n' + Ford("Mennyiség: ") + F(TaskaDiszpo, "pld")->DisplayText()
            + u'\n' + F(TaskaDiszpo, "memo")->AsString());
    else
        lblTervixReszlet->clear();
}

void TqwDiszpoForm::btnFelveszClick()
{
    if (!VanSor(WebDiszpo))
        return;
    int pld = int(std::trunc(F(WebDiszpo, "mennyiseg")->AsFloat()));
    if (pld == 0) {
        QVariant munka;
        TervixQuery::GetSQLValue(QStringLiteral("select pld from munka where kod = (select min(kod) from munka where taska = :szam)"),
                                 {QStringLiteral("szam")}, {Taska}, QString(), munka);
        pld = munka.isNull() ? 0 : int(std::trunc(munka.toDouble()));
    }
    TaskaDiszpo->Append();
    F(TaskaDiszpo, "taskaszam")->SetAsInteger(Taska);
    F(TaskaDiszpo, "ceg")->SetAsString(F(WebDiszpo, "cegnev")->AsString());
    F(TaskaDiszpo, "varos")->SetAsString(F(WebDiszpo, "varos")->AsString());
    F(TaskaDiszpo, "utca")->SetAsString(F(WebDiszpo, "utca")->AsString());
    F(TaskaDiszpo, "isz")->SetAsString(F(WebDiszpo, "isz")->AsString());
    F(TaskaDiszpo, "pld")->SetAsInteger(pld);
    F(TaskaDiszpo, "memo")->SetAsString(F(WebDiszpo, "megjegyzes")->AsString());
    F(TaskaDiszpo, "kontakt")->SetAsString(F(WebDiszpo, "kontaktnev")->AsString());
    F(TaskaDiszpo, "tel")->SetAsString(F(WebDiszpo, "telefon")->AsString());
    F(TaskaDiszpo, "webdiszpo_kod")->SetAsInteger(F(WebDiszpo, "kod")->AsInteger());
    F(TaskaDiszpo, "datum")->SetAsVariant(F(WebDiszpo, "idopont")->AsVariant());
    F(TaskaDiszpo, "ido")->SetAsString(F(WebDiszpo, "idopont_megjegyzes")->AsString());
    TaskaDiszpo->Post();
    const int uj = F(TaskaDiszpo, "kod")->AsInteger();
    if (UjDiszpo::DiszpoSzerkesztes(uj)) {
        Valtozott = true;
        WebDiszpo->Edit();
        F(WebDiszpo, "rendben")->SetAsBoolean(true);
        WebDiszpo->Post();
        TervixUtils::FrissitesKulcsPozicioval(TaskaDiszpo, QStringLiteral("kod"));
        return;
    }
    // Cancelled: the new instruction goes again.
    TervixQuery::ExecSQLParams(QStringLiteral("delete from szallit where kod = :kod"), {QStringLiteral("kod")}, {uj});
    TervixUtils::FrissitesKulcsPozicioval(TaskaDiszpo, QStringLiteral("kod"));
}

void TqwDiszpoForm::btnRendbenClick()
{
    if (!VanSor(WebDiszpo) || F(WebDiszpo, "rendben")->AsBoolean())
        return;
    WebDiszpo->Edit();
    F(WebDiszpo, "rendben")->SetAsBoolean(true);
    WebDiszpo->Post();
}

void TqwDiszpoForm::btnKapcsolClick()
{
    if (!VanSor(TaskaDiszpo) || !VanSor(WebDiszpo))
        return;
    const int web = F(WebDiszpo, "kod")->AsInteger();
    TaskaDiszpo->Edit();
    F(TaskaDiszpo, "webdiszpo_kod")->SetAsInteger(F(TaskaDiszpo, "webdiszpo_kod")->AsInteger() == web ? 0 : web);
    TaskaDiszpo->Post();
}

void TqwDiszpoForm::btnModositClick()
{
    if (!VanSor(TaskaDiszpo))
        return;
    if (UjDiszpo::DiszpoSzerkesztes(F(TaskaDiszpo, "kod")->AsInteger())) {
        Valtozott = true;
        TervixUtils::FrissitesKulcsPozicioval(TaskaDiszpo, QStringLiteral("kod"));
    }
}

void TqwDiszpoForm::btnTorlesClick()
{
    try {
        if (VanSor(TaskaDiszpo) && TervixUtils::SorTorlesKerdessel(TaskaDiszpo)) {
            Valtozott = true;
            TervixUtils::FrissitesKulcsPozicioval(TaskaDiszpo, QStringLiteral("kod"));
        }
    } catch (const Exception&) {
        // a refused delete leaves the list as it was
    }
}
