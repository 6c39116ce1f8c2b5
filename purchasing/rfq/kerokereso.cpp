#include "purchasing/rfq/kerokereso.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "purchasing/rfq/kerolist.h"

#include "ui_kerokereso.h"

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TKeroKeresoForm::TKeroKeresoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TKeroKeresoForm>())
{
    Lista = CreateTervixQuery(
        this, L("select ajanlatok.kod, ajanlatok.ajanlat, partner.company as partnernev, ajanlatok.cim,"
                " ajanlatok.ar, ajanlatok.dev, ajanlatok.kelt, ajanlatok.szam\n"
                "from ajanlatok left join partner on partner.code=ajanlatok.partner\n"
                "where coalesce(partner.company,'') ilike :minta or coalesce(ajanlatok.cim,'') ilike :minta"
                " or coalesce(ajanlatok.szam,'') ilike :minta\n"
                "order by ajanlatok.kod desc"));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    Ui::TKeroKeresoForm& ui = *FUi;
    ui.setupUi(this);
    tvLista = ui.Grid->CreateView(L("tvLista"));
    tvLista->DataController()->SetDataSource(dsLista);
    tvLista->DataController()->KeyFieldNames = L("kod");
    for (const auto& [mezo, felirat] : {std::pair{"ajanlat", "Ajánlat"}, std::pair{"partnernev", "Alvállalkozó"},
                                        std::pair{"cim", "Cím"}, std::pair{"szam", "Ajánlat szám"},
                                        std::pair{"kelt", "Kelt"}, std::pair{"ar", "Ár"}, std::pair{"dev", "Dev."}}) {
        TcxGridDBColumn* c = tvLista->CreateColumn();
        c->SetName(L("col_") + QLatin1String(mezo));
        c->SetFieldName(QLatin1String(mezo));
        c->SetCaption(L(felirat));
    }
    tvLista->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool&) { btnOKClick(); };
    connect(ui.btnKereses, &QPushButton::clicked, this, [this] { Kereses(FUi->edSzoveg->text()); });
    connect(ui.edSzoveg, &QLineEdit::returnPressed, this, [this] { Kereses(FUi->edSzoveg->text()); });
    connect(ui.btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui.btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    Kereses(QString());
}

TKeroKeresoForm::~TKeroKeresoForm() = default;

void TKeroKeresoForm::Kereses(const QString& Szoveg)
{
    Lista->Close();
    Lista->ParamByName(L("minta"))->SetAsString(TervixQuery::SQLLikeMinta(Szoveg.trimmed(), true, true));
    Lista->Open();
}

void TKeroKeresoForm::btnOKClick()
{
    if (Lista->Active() && !Lista->IsEmpty())
        SetModalResult(mrOk);
}

namespace KeroKereso {

bool AjanlatKeresesMegnyitas(int& vKod, QString& vSzoveg, QString& vDev, double& vAr)
{
    std::unique_ptr<TKeroKeresoForm> f(CreateForm<TKeroKeresoForm>(nullptr));
    if (f->ShowModal() != mrOk)
        return false;
    vKod = f->Lista->FieldByName(L("kod"))->AsInteger();
    vSzoveg = f->Lista->FieldByName(L("partnernev"))->AsString() + u' ' + f->Lista->FieldByName(L("szam"))->AsString();
    vDev = f->Lista->FieldByName(L("dev"))->AsString();
    vAr = f->Lista->FieldByName(L("ar"))->AsFloat();
    return true;
}

}  // namespace KeroKereso
