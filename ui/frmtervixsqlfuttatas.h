#pragma once
// The result window "Lekérdezés": shows any data set in an analysis grid
// with number formats by field type, optional sums and grouping, a record
// counter, optional OK/Cancel for picking rows, two info buttons or a menu
// of actions on the selected rows, and a comment line. The window never
// changes the data: its grid is read-only.

#include "framework/tervixformdevexunit.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QToolButton;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixSQLFuttato;
class TcxCustomGridRecord;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;

// An action on the selected rows: its caption and its execute handler
// (called with the data set).
struct TAkcio {
    QString Caption;
    TNotifyEvent OnExecute;
};
using TAkciok = QList<TAkcio>;
using TGetContentStyleEvent = std::function<void(TcxGridDBTableView* Sender, const TcxCustomGridRecord& ARecord,
                                                 TcxGridDBColumn* AItem, TcxStyle*& AStyle)>;

class TTervixSQLFuttatasForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTervixSQLFuttatasForm(QObject* AOwner = nullptr);
    ~TTervixSQLFuttatasForm() override;

    // The record counter: "%d bejegyzés", in multi-select ", %d kijelölt".
    void UpdateCounter();
    void btnStartClick();

    TAkciok aActions;
    TNotifyEvent button1Click, button2Click;
    QPointer<TTervixSQLFuttato> FFuttatoParams;
    TDataSource* SQLSource;

    QWidget* lcFejlec;
    QDateEdit* Dtol;
    QDateEdit* DIg;
    QPushButton* btnStart;
    TElemzoGrid* ElemzoGrid1;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    QToolButton* InfoGomb1;
    QToolButton* InfoGomb2;
    QLabel* labInfo;
    TButton* bBezar;
    TButton* bRendben;
    TButton* bMegsem;
    QLabel* labComment;
    QMenu* pmActions;
    bool MultiSelect = false;

private:
    friend int AdathalmazMutatasaImpl(TTervixSQLFuttatasForm*);
};

namespace frmTervixSQLFuttatas {

// Shows the data set in the window modally and returns its modal result.
// Sizes are used when above 0; handlers receive the data set; summed and
// grouped fields by name; actions (with multi-select) act on the selected
// rows; the initialisation handler gets the window just before it shows.
int AdathalmazMutatasa(const QString& aGridNev, const QString& aCim, TDataSet* aDataSet, QObject* aOwner,
                       int aClientWidth, int aClientHeight, bool aOkCancel, const QString& aInfo1Caption,
                       const QString& aInfo2Caption, const TNotifyEvent& aInfo1Click, const TNotifyEvent& aInfo2Click,
                       const QStringList& aSumFields, const QStringList& aGroupFields,
                       const TGetContentStyleEvent& aContentStyle, const TAkciok& aActions, bool aMultiSelect,
                       const QString& aComment, const TNotifyEvent& aInit);
// Logs the name; raises name + ": Hibás függvény hívás!" when the object
// is no data set, name + ": Hiányos adatforrás (field)" for the first
// required field it lacks.
void AdatforrasEllenorzes(const QString& aNev, QObject* aObject, const QStringList& aMezok);
void AkcioHozzaadas(TAkciok& aActions, const QString& aCaption, const TNotifyEvent& aHandler);

}  // namespace frmTervixSQLFuttatas
