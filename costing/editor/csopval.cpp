/*
 * Keeps a query over kateg and a tree of its groups on the same row. Each node carries its group's
 * kod: selecting a node moves the query's cursor there, while a jump by prefix moves the cursor
 * first and the tree after it. The results are read from the cursor's row, so the two have to
 * agree when the dialog closes. The functions at the end run the dialog modally and differ only in
 * which results they pass on.
 */
#include "costing/editor/csopval.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include <QCheckBox>
#include <QHash>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

namespace {
constexpr int KodSzerep = Qt::UserRole + 1;
}

TCsopValForm::TCsopValForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qKateg = CreateTervixQuery(
        this, QStringLiteral("select cast(elo || ' - ' || nev as varchar(100)) as eloesnev, * from kateg order by elo"));
    qKateg->setObjectName(QStringLiteral("qKateg"));
    setupUi(this);
    FModel = new QStandardItemModel(this);
    tlCsoport->setModel(FModel);
    tlCsoport->setHeaderHidden(true);
    tlCsoport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree has its selection model only after setModel, so the connection comes later.
    // FaEpites refills the same model instead of setting a new one, which would drop this
    // connection.
    connect(tlCsoport->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { Kivalasztas(i); });
    connect(cbABC, &QCheckBox::toggled, this, [this] {
        // Taken before the rebuild, because FaEpites ends on the first node and moves the cursor
        // with it.
        const int kod = AktualisKod();
        FaEpites();
        if (kod > 0 && qKateg->Locate(QStringLiteral("kod"), kod))
            Ugras(qKateg->FBN(QStringLiteral("elo"))->AsString());
    });
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    qKateg->Open();
    FaEpites();
}

TCsopValForm::~TCsopValForm() = default;

void TCsopValForm::FaEpites()
{
    struct TSor {
        int kod, szulo;
        QString elo, nev, felirat;
    };
    QList<TSor> sorok;
    for (qKateg->First(); !qKateg->Eof(); qKateg->Next())
        sorok << TSor{qKateg->FBN(QStringLiteral("kod"))->AsInteger(), qKateg->FBN(QStringLiteral("focsoport"))->AsInteger(),
                      qKateg->FBN(QStringLiteral("elo"))->AsString(), qKateg->FBN(QStringLiteral("nev"))->AsString(),
                      qKateg->FBN(QStringLiteral("eloesnev"))->AsString()};
    const bool abc = cbABC->isChecked();
    // Stable, so groups of equal name keep the elo order in which the query delivered them.
    std::stable_sort(sorok.begin(), sorok.end(), [abc](const TSor& a, const TSor& b) {
        return abc ? a.nev.localeAwareCompare(b.nev) < 0 : a.elo < b.elo;
    });
    FModel->clear();
    QHash<int, QStandardItem*> elemek;
    for (const TSor& s : sorok) {
        auto* e = new QStandardItem(s.felirat);
        e->setData(s.kod, KodSzerep);
        elemek.insert(s.kod, e);
    }
    // A second pass, since by name a child can come before its parent; every item has to exist
    // before it is hung in. A szulo of -1 means a top group.
    for (const TSor& s : sorok) {
        QStandardItem* szulo = s.szulo == -1 ? nullptr : elemek.value(s.szulo);
        // A group whose parent is missing stands at the root.
        (szulo && szulo != elemek.value(s.kod) ? szulo : FModel->invisibleRootItem())->appendRow(elemek.value(s.kod));
    }
    tlCsoport->expandAll();
    // Setting the current node calls Kivalasztas, which moves the cursor on to that node's row.
    // Sorted by name, this need not be the query's first row.
    qKateg->First();
    if (FModel->rowCount() > 0)
        tlCsoport->setCurrentIndex(FModel->index(0, 0));
}

bool TCsopValForm::Ugras(const QString& Elo)
{
    if (Elo.isEmpty() || !qKateg->Locate(QStringLiteral("elo"), Elo)) {
        qKateg->First();
        if (FModel->rowCount() > 0)
            tlCsoport->setCurrentIndex(FModel->index(0, 0));
        return false;
    }
    const int kod = qKateg->FBN(QStringLiteral("kod"))->AsInteger();
    const QModelIndexList l =
        FModel->match(FModel->index(0, 0), KodSzerep, kod, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (!l.isEmpty())
        tlCsoport->setCurrentIndex(l.first());
    return true;
}

int TCsopValForm::AktualisKod() const
{
    return qKateg->IsEmpty() ? -1 : qKateg->FBN(QStringLiteral("kod"))->AsInteger();
}

void TCsopValForm::Kivalasztas(const QModelIndex& Index)
{
    if (Index.isValid())
        qKateg->Locate(QStringLiteral("kod"), Index.data(KodSzerep));
}

void TCsopValForm::DoClose(TCloseAction& Action)
{
    // Kept on every close, with OK or without, while the cursor still stands on the chosen row.
    FAlcsoport = qKateg->IsEmpty() ? -1 : qKateg->FBN(QStringLiteral("alcsoport"))->AsInteger();
    TTervixDevExForm::DoClose(Action);
}

namespace CsopVal {

namespace {

bool Valasztas(const QString& Ugras, int& Alcsoport, QString& Elo, QString& EloEsNev)
{
    TCsopValForm f;
    f.Ugras(Ugras);
    const bool ok = f.ShowModal() == mrOk && !f.qKateg->IsEmpty();
    // Filled after a cancel too, when only the texts are emptied; the return value tells whether a
    // choice was made.
    Alcsoport = f.FAlcsoport;
    Elo = ok ? f.qKateg->FBN(QStringLiteral("elo"))->AsString() : QString();
    EloEsNev = ok ? f.qKateg->FBN(QStringLiteral("eloesnev"))->AsString() : QString();
    return ok;
}

}  // namespace

bool CsoportValasztas(const QString& Ugras, QString& Elo, QString& EloEsNev)
{
    int alcsoport = -1;
    return Valasztas(Ugras, alcsoport, Elo, EloEsNev);
}

bool CsoportKodValasztas(const QString& Ugras, int& Alcsoport, QString& Elo)
{
    QString nev;
    return Valasztas(Ugras, Alcsoport, Elo, nev);
}

}  // namespace CsopVal
