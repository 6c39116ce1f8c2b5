#include "stock/items/variant/frmcsomagsorsa.h"

#include "stock/documents/dmvirel.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxverticalgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QQueue>
#include <QSet>
#include <QTreeWidget>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace frmCsomagSorsa {

void Csomag_Eletut(int aCsomagKod)
{
    std::unique_ptr<Tfrm_CsomagSorsa, TFormDeleter> f(CreateForm<Tfrm_CsomagSorsa>(nullptr));
    if (aCsomagKod > 0) {
        f->eKod->SetText(QString::number(aCsomagKod));
        f->btnMehetClick();
    }
    f->ShowModal();
}

}  // namespace frmCsomagSorsa

Tfrm_CsomagSorsa::Tfrm_CsomagSorsa(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    // The codes are bound as one integer array.
    q_csomag = CreateTervixQuery(
        this, L("select ce.*,  cikk.cikkszam,  cikk.nev cikk_nev,  el.nev el_nev,  raktar.nev raktar_nev,  0 "
                " from cikk_egyseg ce  left join egyseg_lokacio el on (ce.lokacio_kod = el.kod) "
                " left join raktar on (raktar.kod = el.raktar_kod)  left join cikk on (cikk.kod = ce.cikk_kod) "
                " where ce.kod = :kod"));
    q_bizal = CreateTervixQuery(
        this, L("select  bizal.*,  ce.kod ce_kod,  ce.szulo_kod ce_szulo_kod,  bizfo.kod biz_kod,"
                "  bizfo.szam biz_szam,  bizfo.datum biz_kelt,  mozgas.nev mozgas_nev,  cikk.cikkszam,"
                "  cikk.nev cikk_nev,  el.nev lok_nev,  raktar.nev raktar_nev "
                " from bizal  left join cikk_egyseg ce on (ce.kod = bizal.egyseg_kod) "
                " left join cikk on (cikk.kod = ce.cikk_kod) "
                " left join egyseg_lokacio el on (el.kod = bizal.lokacio_kod) "
                " left join raktar on (raktar.kod = el.raktar_kod) "
                " left join bizfo on (bizal.kod = bizfo.kod) "
                " left join mozgas on (bizfo.mozgas = mozgas.kod) "
                " left join taska on (taska.szam = bizfo.taska) where 1=1"
                " and ce.kod = any(cast(:kodok as integer[]))"
                " order by bizfo.datum, bizfo.kod"));
    dsCsomag = new TDataSource(this);
    dsCsomag->SetDataSet(q_csomag);
    dsBizal = new TDataSource(this);
    dsBizal->SetDataSet(q_bizal);
    setupUi(this);
    vgCsomag->SetDataSource(dsCsomag);
    tvLeszarmazas->setHeaderHidden(true);
    const TGridColumns tvBizalOszlopok = {
        {"biz_szam", "Bizonylat szám"},
        {"biz_kelt", "Bizonylat kelt"},
        {"mozgas_nev", "Mozgás név"},
        {"cikkszam", "Cikkszám"},
        {"cikk_nev", "Cikk név"},
        {"ce_kod", "Csomag kód"},
        {"ce_szulo_kod", "Szülő cs. kód"},
        {"mennyiseg", "Mennyiség"},
        {"lok_nev", "Helykód"},
        {"raktar_nev", "Raktár név"},
    };
    tvBizal = CreateGridView(gridBizal, L("tvBizal"), dsBizal, tvBizalOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("id"), .ColumnPrefix = QStringLiteral("col_")});
    tvBizal->OptionsView().SetGroupByBox(false);
    tvBizal->OptionsData.Editing = false;
    gbLeszarmazas->setVisible(false);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnMehet, &QPushButton::clicked, this, [this] { btnMehetClick(); });
    connect(btnBizonylat, &QPushButton::clicked, this, [this] { btnBizonylatClick(); });
    eKod->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            btnMehetClick();
        }
    };
}

Tfrm_CsomagSorsa::~Tfrm_CsomagSorsa() = default;

void Tfrm_CsomagSorsa::btnMehetClick()
{
    gbLeszarmazas->setVisible(false);
    FCsomagKodok = L("-1");
    FCsomagKod.clear();
    const QString szoveg = eKod->Text().trimmed();
    int kod = 0;
    if (!TryStrToInt(szoveg, kod)) {
        frmTervixMsgDialog::TervixShowMessage(L("Érvénytelen csomag kód!"));
        return;
    }
    FCsomagKod = QString::number(kod);
    FCsomagKodok = FCsomagKod;
    q_bizal->Close();
    q_csomag->Close();
    try {
        if (chkLeszarmazas->isChecked())
            Leszarmazas(kod);
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return;
    }
    gbLeszarmazas->setVisible(chkLeszarmazas->isChecked());
    q_csomag->ParamByName(L("kod"))->SetAsInteger(kod);
    q_csomag->Open();
    if (q_csomag->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem létező csomag!"));
        return;
    }
    if (FElso) {
        FElso = false;
        struct TSor {
            const char* Mezo;
            const char* Felirat;
        };
        static const TSor sorok[] = {{"kod", "Csomag kód"},
                                     {"cikkszam", "Cikkszám"},
                                     {"cikk_nev", "Cikk név"},
                                     {"mennyiseg", "Mennyiség"},
                                     {"eredeti_mennyiseg", "Eredeti mennyiség"},
                                     {"sorsz_tol", "Sorszám 1"},
                                     {"sorsz_ig", "Sorszám 2"},
                                     {"megjegyzes", "Megjegyzés"},
                                     {"LETREHOZVA", "Létrehozva"},
                                     {"modositva", "Módosítva"},
                                     {"el_nev", "Helykód"},
                                     {"raktar_nev", "Raktár"}};
        vgCsomag->BeginUpdate();
        for (const TSor& s : sorok) {
            TcxDBEditorRow* r = vgCsomag->Add();
            r->Properties.DataBinding.FieldName = L(s.Mezo);
            r->Properties.Caption = L(s.Felirat);
        }
        vgCsomag->EndUpdate();
    }
    gridBizal->setEnabled(false);
    q_bizal->ParamByName(L("kodok"))->SetAsString(L("{") + FCsomagKodok + L("}"));
    q_bizal->Open();
    kxdstools::SetNumericFieldsFormat(q_bizal, {}, QString());
    gridBizal->setEnabled(true);
}

void Tfrm_CsomagSorsa::Leszarmazas(int aKod)
{
    tvLeszarmazas->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select kod, szulo_kod from cikk_egyseg where kod = :k")));
    auto Sor = [&q](int k) {
        q->Close();
        q->ParamByName(L("k"))->SetAsInteger(k);
        q->Open();
        return !q->IsEmpty();
    };
    if (!Sor(aKod))
        throw Exception(L("Az adott csomag nem található!"));
    // Upwards to the root; the visited set ends a chain that loops.
    QSet<int> latott{aKod};
    int gyoker = aKod;
    while (!q->IsEmpty()) {
        const int szulo = q->FieldByName(L("szulo_kod"))->AsInteger();
        if (szulo < 1 || latott.contains(szulo))
            break;
        latott.insert(szulo);
        gyoker = szulo;
        Sor(szulo);
    }
    QHash<int, QTreeWidgetItem*> csomopontok;
    auto Csomopont = [this, &csomopontok](int k, QTreeWidgetItem* szulo) {
        QTreeWidgetItem* n = szulo ? new QTreeWidgetItem(szulo) : new QTreeWidgetItem(tvLeszarmazas);
        n->setText(0, QString::number(k));
        n->setData(0, Qt::UserRole, k);
        csomopontok.insert(k, n);
        FCsomagKodok += L(",") + QString::number(k);
    };
    Csomopont(gyoker, nullptr);
    std::unique_ptr<TTervixQuery> gy(CreateTervixQuery(nullptr, L("select kod from cikk_egyseg where szulo_kod = :sz order by kod")));
    QQueue<int> sor;
    sor.enqueue(gyoker);
    while (!sor.isEmpty()) {
        const int b = sor.dequeue();
        gy->Close();
        gy->ParamByName(L("sz"))->SetAsInteger(b);
        gy->Open();
        for (; !gy->Eof(); gy->Next()) {
            const int k = gy->FieldByName(L("kod"))->AsInteger();
            if (csomopontok.contains(k))
                continue;
            Csomopont(k, csomopontok.value(b));
            sor.enqueue(k);
        }
    }
    tvLeszarmazas->expandAll();
    if (QTreeWidgetItem* n = csomopontok.value(aKod))
        tvLeszarmazas->setCurrentItem(n);
}

void Tfrm_CsomagSorsa::btnBizonylatClick()
{
    if (!q_bizal->Active() || q_bizal->IsEmpty())
        return;
    dmVirel::Bizonylat_Nyomtatas_Ha_Letezik(q_bizal->FieldByName(L("biz_kod"))->AsInteger());
}
