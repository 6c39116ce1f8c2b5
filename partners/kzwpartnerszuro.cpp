/*
 * Searches customers of an external system through hooks and returns the uf_code of the one
 * picked. StartClick chooses the hook by the filters and fetches into a temporary dataset, and
 * AdatokAtvetele then rebuilds Adatok, which the grid shows, from that result. The grid's columns
 * are set up once, in the constructor, from a field description that also comes from a hook.
 * AktivStatusz decides both which rows are drawn as inactive and which row KivalasztasClick
 * accepts.
 */
#include "partners/kzwpartnerszuro.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include "hooks/interfaceshooks.h"

namespace KZW_Partner_Szuro {

// Takes the captions from the description and the order and widths from the fixed table. A line
// "uf_city;x;y;Város" gives the column uf_city, 102 wide, captioned "Város".
QList<TKZWOszlop> Oszlopok(const QString& Leiras)
{
    static const struct {
        const char* Mezo;
        int Szelesseg;
    } mezok[] = {{"uf_code", 64},    {"uf_rname", 98}, {"uf_adosz", 98}, {"uf_euadosz", 98},
                 {"uf_name", 152},   {"uf_orszag", 52}, {"uf_irsz", 68}, {"uf_city", 102},
                 {"uf_street", 128}, {"uf_tel", 88},    {"uf_fax", 88},  {"uf_status", 2}};
    QHash<QString, QString> feliratok;
    for (const QString& sor : Leiras.split(u'\n')) {
        const QStringList r = sor.trimmed().split(u';');
        // Shorter lines are skipped. The field name is lowercased to match the table below, and if
        // a field occurs twice, the later caption replaces the earlier one.
        if (r.size() >= 4)
            feliratok.insert(r.at(0).trimmed().toLower(), r.at(3).trimmed());
    }
    QList<TKZWOszlop> o;
    // Goes through the fixed table because a QHash keeps no order. Described fields that are not
    // in the table get no column.
    for (const auto& m : mezok) {
        const QString mezo = QLatin1String(m.Mezo);
        if (feliratok.contains(mezo))
            o.append({mezo, m.Szelesseg, feliratok.value(mezo)});
    }
    return o;
}

// The text must parse as a whole number equal to 0: "0" and " 0 " are active, while "1", "A" and
// an empty text are not.
bool AktivStatusz(const QString& Statusz)
{
    bool szam = false;
    const int s = Statusz.trimmed().toInt(&szam);
    return szam && s == 0;
}

bool KZWPartnerValasztas(const QString& Adoszam, int& UgyfelKod)
{
    std::unique_ptr<Tfrm_KZW_Partner_Szuro> f(CreateForm<Tfrm_KZW_Partner_Szuro>(nullptr));
    f->edAdoszam->setText(Adoszam.trimmed());
    if (f->ShowModal() != mrOk)
        return false;
    // Read before the form is destroyed. KivalasztasClick has already made sure that there is a
    // current row; on cancel UgyfelKod is left untouched.
    UgyfelKod = f->Adatok->FieldByName(QStringLiteral("uf_code"))->AsInteger();
    return true;
}

}  // namespace KZW_Partner_Szuro

Tfrm_KZW_Partner_Szuro::Tfrm_KZW_Partner_Szuro(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);

    Adatok = new TClientDataSet(this);
    Adatok->setObjectName(QStringLiteral("Adatok"));
    AdatokSource = new TDataSource(this);
    AdatokSource->SetDataSet(Adatok);
    // Without the hook the description is empty, and Oszlopok then returns no columns.
    const QString leiras = InterfacesHooks.KZWPartnerMezokProc ? InterfacesHooks.KZWPartnerMezokProc() : QString();
    TGridColumns oszlopok;
    for (const KZW_Partner_Szuro::TKZWOszlop& o : KZW_Partner_Szuro::Oszlopok(leiras))
        oszlopok.push_back({o.Mezo, o.Felirat, QStringLiteral("col_") + o.Mezo, o.Szelesseg});
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), AdatokSource, oszlopok, {.GroupByBox = true});
    TableView1->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("NettoFt"), skSum,
                                                                      QStringLiteral("# ### ##0"));
    // Inactive rows in the skin's style for them.
    auto* inaktiv = new TcxStyle(this);
    inaktiv->setObjectName(QStringLiteral("styleSzurke"));
    // The skin may lack this style; the rows then get a style object whose colours were not set
    // here.
    if (TStyle* s = dmSkin::GlobalSkinData()->GetStyleByName(QStringLiteral("styleSzurke"))) {
        inaktiv->Color = s->Color;
        inaktiv->TextColor = s->TextColor;
    }
    TableView1->OnGetContentStyle = [this, inaktiv](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord,
                                                    TcxGridDBColumn*, TcxStyle*& AStyle) {
        // Group rows carry no status, and before the first search Adatok has no such field.
        if (!ARecord.IsData() || !Adatok->FindField(QStringLiteral("uf_status")))
            return;
        // The value is looked up by the drawn record's index, since the row being drawn need not
        // be the dataset's current one.
        const QVariant v = TableView1->DataController()->Values(ARecord.RecordIndex(), QStringLiteral("uf_status"));
        if (!KZW_Partner_Szuro::AktivStatusz(v.toString()))
            AStyle = inaktiv;
    };
    kxdevextools::SetGridViewReadOnly(TableView1);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnKivalasztas, &QPushButton::clicked, this, [this] { KivalasztasClick(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { SzurokClick(); });
    connect(btnSzuroTorles, &QPushButton::clicked, this, [this] { SzuroTorlesClick(); });
    connect(btnSzuroCsoport, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, grpSzurok->window(), {QString()},
                                                                               QString(), {grpSzurok});
    });
}

Tfrm_KZW_Partner_Szuro::~Tfrm_KZW_Partner_Szuro() = default;

void Tfrm_KZW_Partner_Szuro::StartClick()
{
    const QString adoszam = edAdoszam->text().trimmed();
    const QString nev = edNev->text().trimmed();
    // The tax number takes precedence over the name. With both filled in, the user is told so and
    // the search goes on; with neither, it stops. When cbPartnerek is checked, both are ignored
    // and the range in the two spin boxes is used.
    bool adoszamSzerint = !adoszam.isEmpty();
    if (!cbPartnerek->isChecked()) {
        if (!adoszam.isEmpty() && !nev.isEmpty()) {
            frmTervixMsgDialog::TervixShowMessage(
                QStringLiteral("Az adószám és név is ki van töltve. Így csak az adószám szerint keresünk!"));
        } else if (adoszam.isEmpty() && nev.isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Vagy a név vagy az adószám töltendő!"));
            return;
        }
    }
    // The fetch goes into a separate dataset, so a failed one leaves the earlier rows in the grid.
    auto uj = std::make_unique<TClientDataSet>(nullptr);
    // Starts non-empty so that a missing hook ends in the error message below. A hook must both
    // return true and clear this text: true with "N/A" left in it still counts as a failure.
    QString hiba = QStringLiteral("N/A");
    bool ok = false;
    GuiDatamodule::VarakozoKurzor();
    if (cbPartnerek->isChecked()) {
        if (InterfacesHooks.getKZWUgyfelekProc)
            ok = InterfacesHooks.getKZWUgyfelekProc(seVege->value(), seKezdete->value(), uj.get(), hiba);
    } else if (adoszamSzerint) {
        if (InterfacesHooks.getKZWUgyfelAdoszamProc)
            ok = InterfacesHooks.getKZWUgyfelAdoszamProc(adoszam, uj.get(), hiba);
    } else if (InterfacesHooks.getKZWUgyfelNevProc) {
        ok = InterfacesHooks.getKZWUgyfelNevProc(nev, uj.get(), hiba);
    }
    GuiDatamodule::NormalKurzor();
    if (!ok || !hiba.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Lekérési hiba:\r\n") + hiba);
        return;
    }
    AdatokAtvetele(uj.get());
}

// The fetched rows replace the grid's data.
void Tfrm_KZW_Partner_Szuro::AdatokAtvetele(TClientDataSet* Uj)
{
    // The field definitions are rebuilt at each fetch, as the fetched fields may differ from the
    // previous ones. The dataset is closed before its definitions are changed.
    Adatok->Close();
    Adatok->FieldDefs().Clear();
    for (TField* f : Uj->Fields())
        Adatok->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    Adatok->CreateDataSet();
    for (Uj->First(); !Uj->Eof(); Uj->Next()) {
        Adatok->Append();
        // Fields are matched by name; the definitions were copied from the same field list, so
        // each has its counterpart.
        for (TField* f : Uj->Fields())
            Adatok->FieldByName(f->FieldName())->SetAsVariant(f->AsVariant());
        Adatok->Post();
    }
    // Appending leaves the last row current, while KivalasztasClick works on the current row, so
    // the list starts again from its first row.
    Adatok->First();
}

void Tfrm_KZW_Partner_Szuro::KivalasztasClick()
{
    if (!Adatok->Active() || Adatok->IsEmpty())
        return;
    TField* st = Adatok->FindField(QStringLiteral("uf_status"));
    // A result without a status field is treated like an inactive row and cannot be chosen.
    if (!st || !KZW_Partner_Szuro::AktivStatusz(st->AsString())) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Inaktív partner!"));
        return;
    }
    SetModalResult(mrOk);
}

void Tfrm_KZW_Partner_Szuro::SzurokClick()
{
    // Toggles the filter panel. isHidden tells whether the panel itself was hidden, whereas
    // isVisible would also be false while its parent is not shown.
    grpSzurok->setVisible(grpSzurok->isHidden());
}

void Tfrm_KZW_Partner_Szuro::SzuroTorlesClick()
{
    cbPartnerek->setChecked(false);
}
