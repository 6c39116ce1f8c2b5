#pragma once
// The e-mail composer: the window in which a mail about a business record
// is written and either sent at once through the mail service (and logged
// in kimenoemail) or handed to the desktop's mail program. Four reusable
// windows are kept for the program's life.

#include "framework/tervixformdevexunit.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QBuffer;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTemporaryDir;
class QToolButton;
class TClientDataSet;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TNagyHTMLEditorFrame;
class TSUDND_Holder;
class TTervixQuery;
class TTervixStringListComponent;

class TTervixEmailForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTervixEmailForm(QObject* AOwner = nullptr);
    ~TTervixEmailForm() override;

    QString FHTML;
    QString FTipus;
    int FKod = 0;
    bool FAddRobot = false;
    int FPartnerKod = 0;
    QPointer<TSUDND_Holder> FDNDHolder;

    TClientDataSet* mdCimzettek;
    TClientDataSet* mdCsatolmany;
    TDataSource* dsCimzettek;
    TDataSource* dsCsatolmany;
    TTervixQuery* CimzettLista;
    TTervixStringListComponent* PGSQL;

    TcxGrid* gridCimzettek;
    TcxGridDBTableView* tvCimzettek;
    // Editors of the focused recipient row: its kind and its entry.
    QComboBox* gcTo;
    QComboBox* gcCimzett;
    QList<QToolButton*> gcCimzettButtons;   // "Keresés", "Partnertörzs", "Kapcsolattartó", "Törlés", "Új"
    QLineEdit* teTargy;
    TNagyHTMLEditorFrame* EditorFrame;
    TcxGrid* gridCsatolmany;
    TcxGridDBTableView* tvCsatolmany;
    QLineEdit* gcFileUrl;
    QList<QToolButton*> gcFileUrlButtons;   // choose, open, delete, new
    QRadioButton* rbMAPI;
    QRadioButton* rbSMTP;
    QCheckBox* cbNekemis;
    QCheckBox* cbPDFkentis;
    TButton* btnKuldes;
    TButton* btnMegsem;
    TButton* b_add;
    TButton* cxButton3;
    QWidget* dxLayoutControl1;

    void InitForm(const QString& aHTML, const QString& aTipus, int aKod, int aPartnerKod, bool aAddRobot,
                  const QString& aTargy, const QString& aCimzettek, const QString& aCsatolmany);
    bool SMTPSend();
    bool MapiSend();
    void LevelMentes(const QString& aCimzett, const QString& aCsatolmany, const QString& aTargy, bool aElkuldve);
    void BeallitasBetoltes();
    void BeallitasMentes();
    void SetCimzettLista();
    void LegyenDragAndDrop(QWidget* aWhoAcceptsDragAndDrop, bool aTorolje_Ha_Volt);
    void CallBackProc(QWidget* Sender, int aFormat, const QStringList& aFiles, QBuffer* aStream);

    // "Küldés".
    void btnKuldesClick();
    void b_addClick();
    void cxButton3Click();
    // The buttons of the entry column (1 to 5) and of the path column (0 to 3).
    void gcCimzettButtonClick(int AButtonIndex);
    void gcFileUrlButtonClick(int AButtonIndex);
    // The recipient text of the rows: "TO: entry; CC: entry; ...", with the
    // robot copy and the copy to oneself when they apply.
    QString CimzettSzoveg() const;
    // "KIND: entry" of each recipient row with an entry, in table order.
    QStringList CimzettSorok() const;
    // The robot copy's "CC:" line when it applies, else empty.
    QString RobotSor() const;
    // The private folder of this window's temporary files.
    QString TempMappa();

    void DoClose(TCloseAction& Action) override;

protected:
    void DoShow() override;

private:
    void CimzettSzerkesztoFrissites();
    void CsatolmanySzerkesztoFrissites();
    void CimzettBeiras();
    void CsatolmanyBeiras();
    bool FSzerkesztoToltes = false;
    std::unique_ptr<QTemporaryDir> FTempDir;
};

namespace TervixEmail {

// Opens a composer filled with these values modally; true when the mail
// was sent or handed to the mail program. aCimzettek is a recipient list
// text, aCsatolmany one file path per line.
bool EmailSzerkesztoMegnyitasa(const QString& aHTML, const QString& aTipus, int aKod, int aPartnerKod,
                               bool aAddRobot, const QString& aTargy, const QString& aCimzettek,
                               const QString& aCsatolmany);

// A window of the pool, or a new one outside it when all four are shown.
TTervixEmailForm* EmailFormKeres();
// Gives a window back: a pooled one stays, any other is freed.
void EmailFormVisszaad(TTervixEmailForm* Form);
// How many slots of the pool hold a window.
int PoolCount();

// Moves the rules of the first text/css style block into the style
// attributes of the tags they select.
QString CSSInline(const QString& Html);

// Posts a pending edit of a recipient or attachment table; a row whose
// Field is empty is discarded instead.
void PostOrDiscard(TDataSet* DataSet, const QString& Field);

}  // namespace TervixEmail
