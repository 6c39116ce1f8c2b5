/*
 * Binds the material master form of the base class to the table habanyag. HabCsalad describes the
 * query, key, sequence and columns, and the base constructor receives that description before this
 * class sets anything up. The constructor creates the group query and its source before Init,
 * because Init hangs both group combos on them. The tick box and the filter combo are merged into
 * one group number for SetCsoportSzuro.
 */
#include "costing/editor/habanyag.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QCheckBox>

namespace {

TAnyagTorzsCsalad HabCsalad()
{
    TAnyagTorzsCsalad c;
    // Rows with hab_x_aktiv false stay out of the list; AktivMezo, TorloMezo and TorlesIdoMezo
    // below name the columns of the logical deletion.
    c.Sql = QStringLiteral("select * from habanyag where hab_x_aktiv = true order by hab_nev");
    c.Kulcs = QStringLiteral("hab_kod");
    c.Szekvencia = QStringLiteral("habanyag_hab_kod_seq");
    c.NevMezo = QStringLiteral("hab_nev");
    c.CsoportMezo = QStringLiteral("hab_csoport");
    c.NevUtanFokusz = QStringLiteral("edX");
    c.TorlesKerdes = QStringLiteral("Valóban törli a kijelölt tételt?");
    c.AktivMezo = QStringLiteral("hab_x_aktiv");
    c.TorloMezo = QStringLiteral("hab_x_del_user");
    c.TorlesIdoMezo = QStringLiteral("hab_x_del_date");
    c.Oszlopok = {{QStringLiteral("hab_nev"), QStringLiteral("Megnevezés")},
                  {QStringLiteral("hab_suruseg"), QStringLiteral("Sűrűség")},
                  {QStringLiteral("hab_z"), QStringLiteral("Vastagság")}};
    return c;
}

}  // namespace

THabAnyagForm::THabAnyagForm(QObject* AOwner) : TAnyagTorzsAlap(HabCsalad(), AOwner)
{
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from tervixszotar where szuro='habanyagfo' order by nev"));
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    // Runs after each opening of qTorzs. The pair is read as true;false, so it agrees with
    // rgDeviza, where true is EUR; a missing or non-boolean field is skipped.
    qTorzs->AfterOpen.AddListener([](TDataSet* d) {
        if (auto* b = dynamic_cast<TBooleanField*>(d->FindField(QStringLiteral("hab_anyageur"))))
            b->SetDisplayValues(QStringLiteral("EUR;Ft"));
    });
    Init();
}

THabAnyagForm::~THabAnyagForm() = default;

void THabAnyagForm::Init()
{
    setupUi(this);
    Kapcsolas(cxGrid1, btnUj, btnTorles, btnMasolas, btnBezaras);
    for (TcxLookupComboBox* cb : {cbSzuroCsoport, cbCsoport}) {
        cb->SetListSource(dsCsoportok);
        cb->SetKeyFieldNames(QStringLiteral("kod"));
        cb->SetListFieldNames(QStringLiteral("nev"));
    }
    rgArtipus->SetItems({{QStringLiteral("/ív"), 0}, {QStringLiteral("/kg"), 1}, {QStringLiteral("/m2"), 2}, {QStringLiteral("/m3"), 3}});
    rgArtipus->SetColumns(4);
    rgDeviza->SetItems({{QStringLiteral("EUR"), true}, {QStringLiteral("Ft"), false}});
    rgDeviza->SetColumns(2);
    connect(chkKategoria, &QCheckBox::toggled, this, [this] { SzuresValtozas(); });
    cbSzuroCsoport->OnEditValueChanged = [this](QObject*) { SzuresValtozas(); };
}

void THabAnyagForm::SzuresValtozas()
{
    const QVariant v = cbSzuroCsoport->EditValue();
    // An unticked box and an empty combo both give 0; with the box ticked and group 5 chosen, 5 is
    // passed.
    SetCsoportSzuro(chkKategoria->isChecked() && !v.isNull() ? v.toInt() : 0);
}

void THabAnyagForm::UjSorAlapertekek()
{
    // the group chosen in the filter combo, ticked or not
    const QVariant v = cbSzuroCsoport->EditValue();
    if (!v.isNull())
        qTorzs->FieldByName(QStringLiteral("hab_csoport"))->SetAsInteger(v.toInt());
}

void THabAnyagForm::DoShow()
{
    // Closing first makes each show read the groups again, before the base class does its own
    // part.
    qCsoportok->Close();
    qCsoportok->Open();
    TAnyagTorzsAlap::DoShow();
}

namespace HabAnyag {

void HabAnyagMutatas()
{
    // The form has no owner, so the unique_ptr disposes of it through TFormDeleter when the
    // function ends.
    std::unique_ptr<THabAnyagForm, TFormDeleter> f(CreateForm<THabAnyagForm>(nullptr));
    f->ShowModal();
}

}  // namespace HabAnyag
