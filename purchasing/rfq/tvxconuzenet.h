#pragma once
// The print-shop network: the connection-service calls that announce a
// link record or a chat message (HTTPS GET with a salted MD5 token in the
// path), their reply check, and the message thread of a request's token
// (table tvxconuzenet) with its window.

#include "framework/tervixformdevexunit.h"
#include "ui_tvxconuzenet.h"

#include <QJsonDocument>
#include <QPointer>
#include <QString>

#include <memory>

class QAbstractButton;
class QAction;
class QBuffer;
class QLabel;
class QMenu;
class QWidget;
class TDataSource;
class TGuiAdatmodul;
class TSUDND_Holder;
class TTervixQuery;
class TcxGridDBCardView;
class TcxGridDBCardViewRow;
class TcxMemo;
class TcxStyle;
// from the options TVXCON_URL, TVXCON_SALT_1 .. TVXCON_SALT_4, TVXCON_CA_FILE,
// TVXCON_CONNECT_TIMEOUT_MS and TVXCON_TIMEOUT_MS.
struct TTvxConBeallitas {
    QString Url;
    QString Salt;
    QString CaFile;
    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 30000;
    static TTvxConBeallitas Opciokbol();
};

namespace TvxConUzenet {

// The settings the calls use, read from the options at the first call
// (while Betoltve is false).
extern TTvxConBeallitas Beallitas;
extern bool BeallitasBetoltve;
const TTvxConBeallitas& AktualisBeallitas();

QString MD5HexUTF8(const QString& Text);
// Upper-case hexadecimal MD5 of the text followed by the salt.
QString TvxConHash(const QString& Text);

// Announces a chat message (own installation, message key) or a link record
// (own installation, link key, operation); true when the service answered
// 200, else false with the message of the reply check.
bool qconn_UzenetFeladas(int NyomdaKod, int UzenetKod, QString& vUzenet);
bool qconn_Feladas(int NyomdaKod, int TvxConKod, int Muvelet, QString& vUzenet);
// The reply check: true on 200; the message of a refusal.
bool CheckRespond(int Status, const QJsonDocument* Json, const QString& Valasz, QString& vUzenet);

// Stores a message of the logged-on user on the thread and sends it.
void SendTvxConUzenet(const QString& Szoveg, const QString& Token, const QString& FajlHash);
// Red while the thread has an unread received message; bold with any message.
void TvxConUzenetGombSzinezes(QAbstractButton* Gomb, const QString& Token);
// The thread window of the token, modally.
void TvxConUzenetekMegnyitas(const QString& Token, const QString& FajlTipus, const QString& FajlHome, int FajlKod);

}  // namespace TvxConUzenet

class TTvxConUzenetForm : public TTervixDevExForm, public Ui::TTvxConUzenetForm {
    Q_OBJECT
public:
    explicit TTvxConUzenetForm(QObject* AOwner = nullptr);
    ~TTvxConUzenetForm() override;

    TTervixQuery* Uzenetek;   // the thread's messages
    TTervixQuery* Fej;        // the link record of the token
    TDataSource *dsUzenetek, *dsFej;
    QString FToken, FFajlTipus, FFajlhome;
    int FFajlkod = -1;

    TSUDND_Holder* FDNDHolder = nullptr;

    // The messages as cards, newest first.
    TcxGridDBCardViewRow *cvUzenetekFelhasznalo, *cvUzenetekIdopont, *cvUzenetekElkuldve, *cvUzenetekUzenet;
    // Hidden rows the styles read.
    TcxGridDBCardViewRow *cvUzenetekLetrehozo, *cvUzenetekOlvasva, *cvUzenetekUrl;
    // "Fájl küldés": from the drive, from the record's files, from the
    // collector list (the two lists are read when their menu opens).
    QMenu *pmFajlKuldes, *pmFajlListarol, *pmGyujtoListarol;
    QAction* miMeghajtorol;
    // The download menu of a file message.
    QMenu* pmLetoltes;
    QAction *miMentesMaskent, *miFajlListahozCsatol, *miGyujtoListaraTesz;

    void SetUzenetToken(const QString& Token);
    void btnKuldesClick();
    // The current message clicked: a received unread one becomes read.
    void UzenetKattintas();
    // A file message: upload without a hash, then send it.
    void SendScFajl(const QString& FajlUtvonal, const QString& Hash);
    // Whether the window has a record whose files it may use.
    bool VanRekord() const;
    // The style of a message's text: received read, received unread, or
    // written here, each with a file or without.
    TcxStyle* UzenetStilus(int RecordIndex) const;

    void miMeghajtorolClick();
    // Fills a file menu with the files of (Tipus, Kod), then "Fájl lista".
    void FajlMenuFeltoltes(QMenu* Menu, const QString& Tipus, int Kod);
    // Sends a file of the table: on the file service by its hash, else
    // uploaded and recorded in the record's files first.
    void FajlListarolKuldes(int FajlId);
    // The download menu of the current message, when it carries a file.
    void UzenetDuplaKattintas();
    void miMentesMaskentClick();
    // The current file message as a row of the file list (Tipus, Kod).
    void ListaraFelvetel(const QString& Tipus, int Kod);

    // Registers the drop target (replacing an earlier one when asked).
    void LegyenDragAndDrop(QWidget* aWhoAcceptsDragAndDrop, bool aTorolje_Ha_Volt);
    void DragAndDropElengedese();
    // Every dropped file is sent as a file message.
    void CallBackProc(QWidget* Sender, int aFormat, const QStringList& aFileNames, QBuffer* aDataStream);

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    TcxStyle *FZold, *FZoldUL, *FZoldBold, *FSarga, *FSargaUL;
    // The data module whose database-event listener the window keeps running.
    QPointer<TGuiAdatmodul> FEsemenyFigyelo;
};
