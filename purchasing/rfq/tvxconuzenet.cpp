/*
 * Announces messages and link records to an HTTP service and shows the message thread of a token
 * in a modal window. Both qconn_ calls share one GET helper whose reply passes through
 * CheckRespond, so the caller gets a bool and a text. A message is a row of tvxconuzenet: the
 * sending code posts the row first, then hands its key to GuiDatamodule::TvxConUzenetFeladas. In
 * the window, marking a message read broadcasts the token, and windows showing that token reload.
 * A non-empty qcu_url makes a row a file message and holds the hash of the file.
 */
#include "purchasing/rfq/tvxconuzenet.h"

#include "communication/attachments/fajlok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "installer/cloud/masolas.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxcardview.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/styles.h"
#include "platform/net/credmask.h"
#include "platform/net/httpclient.h"
#include "ui/guidatamodule.h"
#include "ui/tervix_univerzalis_draganddrop.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include "platform/core/utf8.h"

namespace {

}  // namespace

// Reads the options afresh at each call; AktualisBeallitas is the caching way in.
TTvxConBeallitas TTvxConBeallitas::Opciokbol()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    TTvxConBeallitas b;
    b.Url = o->ReadOption(L("TVXCON_URL"), QString());
    // The salt is the four parts joined in this order, a missing part adding nothing. The order
    // matters, because the salt goes into the hash and a different order gives a different token.
    for (const char* n : {"TVXCON_SALT_1", "TVXCON_SALT_2", "TVXCON_SALT_3", "TVXCON_SALT_4"})
        b.Salt += o->ReadOption(L(n), QString());
    b.CaFile = o->ReadOption(L("TVXCON_CA_FILE"), QString());
    // A stored text that is not a number turns into 0 here, because toInt reports failure that
    // way; "10000" stands in only when the option is absent.
    b.ConnectTimeoutMs = o->ReadOption(L("TVXCON_CONNECT_TIMEOUT_MS"), L("10000")).toInt();
    b.TimeoutMs = o->ReadOption(L("TVXCON_TIMEOUT_MS"), L("30000")).toInt();
    return b;
}

namespace TvxConUzenet {

TTvxConBeallitas Beallitas;
bool BeallitasBetoltve = false;

// The options are read once and kept, so an option changed later has no effect on the calls until
// BeallitasBetoltve is set back to false.
const TTvxConBeallitas& AktualisBeallitas()
{
    if (!BeallitasBetoltve) {
        Beallitas = TTvxConBeallitas::Opciokbol();
        BeallitasBetoltve = true;
    }
    return Beallitas;
}

QString MD5HexUTF8(const QString& Text)
{
    // The text is hashed as UTF-8 bytes, so accented letters count as several bytes. The result is
    // 32 lower-case hexadecimal digits.
    return QString::fromLatin1(QCryptographicHash::hash(Text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString TvxConHash(const QString& Text) { return MD5HexUTF8(Text + AktualisBeallitas().Salt).toUpper(); }

// Sorts a reply into three cases: 200 succeeds with an empty text, 404, 500 and 503 look for a
// "message" field in the JSON body, and any other status shows the status with the body. Callers
// may also pass 0 as the status for a transfer that brought no usable reply.
bool CheckRespond(int Status, const QJsonDocument* Json, const QString& Valasz, QString& vUzenet)
{
    vUzenet.clear();
    TervixNaplo::NaplozDebugFmt(L("_CheckRespond: %d"), {Status});
    TervixNaplo::NaplozDebug(LogExcerpt(Valasz, ValaszNaploHatar));
    if (Status == 200)
        return true;
    if (Status == 404 || Status == 500 || Status == 503) {
        TervixNaplo::NaplozDebugFmt(L("Respond: %d"), {Status});
        // A parsed document is used directly. Without one, the raw text is parsed here, and a body
        // that is not a JSON object with "message" gives the fixed text. When both are missing,
        // vUzenet stays empty although the result is false.
        if (Json && !Json->isNull()) {
            vUzenet = TNetPolicy().ShownExcerpt(Json->object().value(L("message")).toVariant().toString());
        } else if (!Valasz.isEmpty()) {
            QJsonParseError hiba;
            const QJsonDocument d = QJsonDocument::fromJson(Valasz.toUtf8(), &hiba);
            if (hiba.error != QJsonParseError::NoError || !d.isObject() || !d.object().contains(L("message")))
                vUzenet = L("HTTP 500: Internal server error!");
            else
                vUzenet = TNetPolicy().ShownExcerpt(d.object().value(L("message")).toVariant().toString());
        }
        return false;
    }
    // For example, status 403 with the body "denied" gives "(403): denied". The body passes
    // through ShownExcerpt first, as the text is meant for display.
    vUzenet = QStringLiteral("(%1): %2").arg(Status).arg(TNetPolicy().ShownExcerpt(Valasz));
    return false;
}

namespace {

// One GET to the service; the address from the template with every
// placeholder replaced.
bool Hivas(const QString& Sablon, const QString& Naplonev, const QStringList& Szamok, int NyomdaKod, int Kulcs,
           int Muvelet, QString& vUzenet)
{
    // A placeholder text for the caller; each way out of the function below replaces it.
    vUzenet = L("N/A");
    const TTvxConBeallitas& Beallitas = AktualisBeallitas();
    // The numbers are joined without a separator before the salt is added: 12 and 345 hash as
    // "12345" followed by the salt. TvxConHash returns upper case, while the path carries the
    // token in lower case.
    const QString token = TvxConHash(Szamok.join(QString())).toLower();
    QString sablon = Beallitas.Url + Sablon;
    // The {token} placeholder is left in sablon on purpose. The real address and the masked log
    // line are both made from this same text.
    sablon.replace(L("{api-verzió}"), L("1"))
        .replace(L("{kuldoNyomdaId}"), QString::number(NyomdaKod))
        .replace(L("{tvxconkod}"), QString::number(Kulcs))
        .replace(L("{muvelet}"), QString::number(Muvelet));
    // The token authorises its call when replayed: the log shows "***".
    const QString cim = QString(sablon).replace(L("{token}"), token);
    TNetPolicy policy;
    policy.ConnectTimeoutMs = Beallitas.ConnectTimeoutMs;
    policy.DeadlineMs = Beallitas.TimeoutMs;
    // 4 * 1024 * 1024 = 4194304 bytes; the LL suffix makes the product 64 bits wide.
    policy.MaxAnswerBytes = 4LL * 1024 * 1024;
    THttpClient http(policy);
    http.Settings.UserAgent = L("TervixPRO RESTClient/1.0");
    // Redirects are not followed, so the token in the path goes to the configured address and is
    // not carried on to another one.
    http.Settings.MaxRedirects = 0;
    http.Settings.CaFile = Beallitas.CaFile;
    THttpRequest r;
    r.Method = "GET";
    r.Url = cim;
    r.Headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    TervixNaplo::NaplozDebug(L("  UserAgent: ") + http.Settings.UserAgent);
    TervixNaplo::NaplozDebug(L("  landing: ") + QString(sablon).replace(L("{token}"), L("***")));
    // Checked before Execute, since without a base address the request would consist of the path
    // alone. The log lines above are written even in this case.
    if (Beallitas.Url.isEmpty()) {
        vUzenet = L("Nincs beállítva a kapcsolati szolgáltatás címe!");
        TervixNaplo::NaplozHiba(Naplonev + L(": ") + vUzenet);
        return false;
    }
    const THttpResponse a = http.Execute(r);
    if (!a.Ok()) {
        // The transfer failed (no answer, refused, timed out, cut short or
        // too large); its text names the address. A status that came before
        // the cut is no answer: a 200 would read the failure as sent.
        const QString hibaSzoveg = QString(a.ErrorText).replace(token, L("***"));
        TervixNaplo::NaplozHiba(Naplonev + L(": ") + hibaSzoveg);
        // Status 0 takes the last branch of CheckRespond, so the text becomes "(0): " and the
        // error, and the result is false. The status the client reported, if there was one, goes
        // to the log and does not decide the outcome.
        if (!CheckRespond(0, nullptr, hibaSzoveg, vUzenet))
            TervixNaplo::NaplozFmt(Naplonev + L(": %d - %s"), {a.StatusCode, vUzenet}, true);
        return false;
    }
    const QString szoveg = QString::fromUtf8(a.Body);
    QJsonParseError hiba;
    // The body is parsed from its raw bytes; a parse error is passed on as a null document, and
    // CheckRespond then works from the text.
    const QJsonDocument json = QJsonDocument::fromJson(a.Body, &hiba);
    return CheckRespond(a.StatusCode, hiba.error == QJsonParseError::NoError ? &json : nullptr, szoveg, vUzenet);
}

}  // namespace

bool qconn_UzenetFeladas(int NyomdaKod, int UzenetKod, QString& vUzenet)
{
    TervixNaplo::NaplozFmt(L("qconn_Feladas(%d, %d).Begin"), {NyomdaKod, UzenetKod});
    // The chat path has no {muvelet} placeholder, so the 0 passed for it replaces nothing, and it
    // is left out of the numbers that make the token as well.
    return Hivas(L("/connection/{api-verzió}/chat/felad/{kuldoNyomdaId}/{tvxconkod}/{token}"),
                 L("qconn_UzenetFeladas"), {QString::number(NyomdaKod), QString::number(UzenetKod)}, NyomdaKod,
                 UzenetKod, 0, vUzenet);
}

bool qconn_Feladas(int NyomdaKod, int TvxConKod, int Muvelet, QString& vUzenet)
{
    TervixNaplo::NaplozFmt(L("qconn_Feladas(%d, %d, %d).Begin"), {NyomdaKod, TvxConKod, Muvelet});
    // Here the operation is part of both the path and the token: the same link with another
    // operation needs a different token.
    return Hivas(L("/connection/{api-verzió}/common/felad/{kuldoNyomdaId}/{tvxconkod}/{muvelet}/{token}"),
                 L("qconn_Feladas"),
                 {QString::number(NyomdaKod), QString::number(TvxConKod), QString::number(Muvelet)}, NyomdaKod,
                 TvxConKod, Muvelet, vUzenet);
}

void SendTvxConUzenet(const QString& Szoveg, const QString& Token, const QString& FajlHash)
{
    // "where false" fetches no rows but still brings the columns, which is all that Append needs.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from tvxconuzenet where false"), true,
                                                      L("qcu_kod"), L("tvxconuzenet_qcu_kod_seq")));
    q->Open();
    q->Append();
    q->FBN(L("qcu_token"))->SetAsString(Token);
    q->FBN(L("qcu_letrehozta"))->SetAsString(TervixCommonTools::CurUserData.nev);
    q->FBN(L("qcu_uzenet"))->SetAsString(Szoveg);
    // An empty FajlHash stores a plain text message; a non-empty one makes the window treat the
    // row as a file message.
    q->FBN(L("qcu_url"))->SetAsString(FajlHash);
    // The writer's own message is stored as read, so it does not count as unread in the button
    // query.
    q->FBN(L("qcu_olvasva"))->SetAsBoolean(true);
    q->FBN(L("qcu_userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q->Post();
    // The key is read after Post, when the row is stored and the service can be told about it.
    // Announcing earlier would name a row that is not there yet.
    GuiDatamodule::TvxConUzenetFeladas(q->FBN(L("qcu_kod"))->AsInteger());
}

// Colour and weight are set independently. With three messages, one of them received and unread,
// the caption is red and bold; once that one is read it is bold in the normal colour; with no
// messages it has normal weight.
void TvxConUzenetGombSzinezes(QAbstractButton* Gomb, const QString& Token)
{
    // One query object is kept for the whole run and reopened with a new token, so refreshing many
    // buttons does not create a query for each.
    static std::unique_ptr<TTervixQuery> q;
    if (!q)
        q.reset(CreateTervixQuery(nullptr, L("select count(qcu_kod) as db, bool_or((not qcu_olvasva) and "
                                             "(qcu_letrehozo=1)) as nemolvasva from tvxconuzenet where "
                                             "tvxconuzenet.qcu_token=:token")));
    q->Close();
    q->ParamByName(L("token"))->SetAsString(Token);
    q->Open();
    const bool olvasatlan = q->FBN(L("nemolvasva"))->AsBoolean();
    QPalette p = Gomb->palette();
    if (olvasatlan)
        p.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    else
        p = QPalette();
    Gomb->setPalette(p);
    QFont f = Gomb->font();
    f.setBold(q->FBN(L("db"))->AsInteger() > 0);
    Gomb->setFont(f);
}

void TvxConUzenetekMegnyitas(const QString& Token, const QString& FajlTipus, const QString& FajlHome, int FajlKod)
{
    std::unique_ptr<TTvxConUzenetForm> f(CreateForm<TTvxConUzenetForm>(nullptr));
    f->SetUzenetToken(Token);
    // The record must be set before ShowModal, because DoShow already uses it to enable the file
    // list menu. An empty type or the code -1 means there is no record, and the items that need
    // one are disabled.
    f->FFajlTipus = FajlTipus;
    f->FFajlhome = FajlHome;
    f->FFajlkod = FajlKod;
    f->ShowModal();
}

}  // namespace TvxConUzenet

// ---------------------------------------------------------------------------- the thread window

TTvxConUzenetForm::TTvxConUzenetForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The computed column elkuldve is true when the message was written here (qcu_letrehozo=0) and
    // is already uploaded.
    Uzenetek = CreateTervixQuery(this,
                                 L("select tvxconuzenet.*, (qcu_letrehozo=0 and qcu_feltoltve) as elkuldve from "
                                   "tvxconuzenet where qcu_token=:token order by qcu_kod"),
                                 true, L("qcu_kod"), L("tvxconuzenet_qcu_kod_seq"));
    // A token may have several link records; the one with the highest kod is used. The left join
    // keeps the record when no partner matches, and the cast is needed because the partner's code
    // is compared as text.
    Fej = CreateTervixQuery(this, L("select tvxcon.*, partner.company as partnernev from tvxcon \n"
                                    "left join partner on partner.qc_nyomdakod=cast(tvxcon.nyomdakod as varchar)\n"
                                    "where token=:token order by kod desc limit 1"));
    dsUzenetek = new TDataSource(this);
    dsUzenetek->setObjectName(L("dsUzenetek"));
    dsUzenetek->SetDataSet(Uzenetek);
    dsFej = new TDataSource(this);
    dsFej->setObjectName(L("dsFej"));
    dsFej->SetDataSet(Fej);

    // Creates cvUzenetek and the other designed controls, so nothing above this line may touch
    // them.
    setupUi(this);

    TImageList* kepek = dmSkin::GlobalSkinData()->BtnImageList;
    auto sor = [this](const char* Mezo, const char* Felirat) {
        TcxGridDBCardViewRow* r = cvUzenetek->CreateRow();
        r->Name = L("cvUzenetek_") + QLatin1String(Mezo);
        r->DataBinding.FieldName = QLatin1String(Mezo);
        r->Caption = L(Felirat);
        return r;
    };
    cvUzenetekFelhasznalo = sor("qcu_letrehozta", "Felhasználó");
    cvUzenetekIdopont = sor("qcu_x_ins_date", "Időpont");
    // The cards are sorted by time, newest first, while the query itself runs in ascending key
    // order. The two orders are independent, and SetUzenetToken relies on the one in the query.
    cvUzenetekIdopont->SortOrder = soDescending;
    cvUzenetekElkuldve = sor("elkuldve", "");
    cvUzenetekElkuldve->CaptionVisible = false;
    cvUzenetekElkuldve->ImageItems = {{true, kepek->Icon(TSkinData::imgOK), L("Elküldve")},
                                      {false, kepek->Icon(TSkinData::imgTaskaTerv), L("Várakozik")}};
    cvUzenetekUzenet = sor("qcu_uzenet", "Üzenet");
    cvUzenetekLetrehozo = sor("qcu_letrehozo", "");
    cvUzenetekOlvasva = sor("qcu_olvasva", "");
    cvUzenetekUrl = sor("qcu_url", "");
    // These rows have to exist although they are hidden: the style, picture and hint handlers read
    // their values through cvUzenetek->Value.
    for (TcxGridDBCardViewRow* r : {cvUzenetekLetrehozo, cvUzenetekOlvasva, cvUzenetekUrl})
        r->Visible = false;
    cvUzenetek->SetDataSource(dsUzenetek);

    // Copies a named skin style into a style owned by the window. When the skin has no style of
    // that name, the result is a plain style rather than null, so UzenetStilus can always return a
    // usable pointer.
    auto stilus = [this](const char* Nev) {
        auto* s = new TcxStyle(this);
        s->setObjectName(L(Nev));
        if (TStyle* st = dmSkin::GlobalSkinData()->GetStyleByName(L(Nev))) {
            s->Color = st->Color;
            s->TextColor = st->TextColor;
            s->HasFont = st->HasFont;
            s->Font = st->ApplyFont(font());
        }
        return s;
    };
    FZold = stilus("styleZold");
    FZoldUL = stilus("styleZoldUL");
    FZoldBold = stilus("styleZoldBold");
    FSarga = stilus("styleSarga");
    FSargaUL = stilus("styleSargaUL");
    cvUzenetek->OnGetContentStyle = [this](TcxGridDBCardView*, int Rec, TcxGridDBCardViewRow* Sor, TcxStyle*& Stilus) {
        if (Sor == cvUzenetekUzenet)
            Stilus = UzenetStilus(Rec);
    };
    const QIcon fajlKep = kepek->Icon(TSkinData::imgFajl);
    auto fajlos = [this](int Rec) { return !cvUzenetek->Value(Rec, cvUzenetekUrl).toString().isEmpty(); };
    // The picture and the lambda are captured by value, because the handler outlives the
    // constructor's local variables.
    cvUzenetek->OnGetCellImage = [this, fajlKep, fajlos](TcxGridDBCardView*, int Rec, TcxGridDBCardViewRow* Sor,
                                                          QIcon& Kep) {
        if (Sor == cvUzenetekUzenet && fajlos(Rec))
            Kep = fajlKep;
    };
    cvUzenetek->OnGetCellHint = [this, fajlos](TcxGridDBCardView* v, int Rec, TcxGridDBCardViewRow* Sor, QString& Hint) {
        if (Sor == cvUzenetekUzenet && fajlos(Rec))
            Hint = L("Dupla kattintással letölti.");
        else if (Sor == cvUzenetekElkuldve && v->Value(Rec, cvUzenetekElkuldve).toBool())
            Hint = L("Elküldve");
    };
    cvUzenetek->OnCellClick = [this](TcxGridDBCardView*, int, TcxGridDBCardViewRow*, Qt::MouseButton,
                                     Qt::KeyboardModifiers) { UzenetKattintas(); };
    cvUzenetek->OnCellDblClick = [this](TcxGridDBCardView*, int, TcxGridDBCardViewRow*, Qt::MouseButton,
                                        Qt::KeyboardModifiers) { UzenetDuplaKattintas(); };

    memoUj->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers Shift) {
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && (Shift & Qt::ControlModifier)) {
            // Clearing the key marks it as handled, so Ctrl+Enter does not also put a line break
            // into the text. Enter without Ctrl is left to the editor.
            Key = 0;
            btnKuldesClick();
            // btnKuldesClick returns early on blank text and leaves it in place; this clears the
            // box in that case too.
            memoUj->SetText(QString());
        }
    };
    connect(btnKuldes, &QPushButton::clicked, this, [this] { btnKuldesClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    pmFajlKuldes = new QMenu(this);
    pmFajlKuldes->setObjectName(L("pmFajlKuldes"));
    miMeghajtorol = pmFajlKuldes->addAction(L("Meghajtóról"));
    pmFajlListarol = pmFajlKuldes->addMenu(L("Fájl listáról"));
    pmFajlListarol->setObjectName(L("pmFajlListarol"));
    pmGyujtoListarol = pmFajlKuldes->addMenu(L("Gyűjtő listáról"));
    pmGyujtoListarol->setObjectName(L("pmGyujtoListarol"));
    btnFajlKuldes->setMenu(pmFajlKuldes);
    connect(miMeghajtorol, &QAction::triggered, this, [this] { miMeghajtorolClick(); });
    // The state is worked out at every opening, since the record is assigned only after the
    // constructor has run.
    connect(pmFajlKuldes, &QMenu::aboutToShow, this,
            [this] { pmFajlListarol->menuAction()->setEnabled(VanRekord()); });
    connect(pmFajlListarol, &QMenu::aboutToShow, this,
            [this] { FajlMenuFeltoltes(pmFajlListarol, FFajlTipus, FFajlkod); });
    // The collector list is stored in the same table under type "FGY", with the user's code in
    // place of a record's code.
    connect(pmGyujtoListarol, &QMenu::aboutToShow, this,
            [this] { FajlMenuFeltoltes(pmGyujtoListarol, L("FGY"), TervixCommonTools::AktUserKod); });

    pmLetoltes = new QMenu(this);
    pmLetoltes->setObjectName(L("pmLetoltes"));
    miMentesMaskent = pmLetoltes->addAction(L("Mentés másként"));
    miFajlListahozCsatol = pmLetoltes->addAction(L("Fájl listához csatol"));
    miGyujtoListaraTesz = pmLetoltes->addAction(L("Gyűjtő listára tesz"));
    connect(miMentesMaskent, &QAction::triggered, this, [this] { miMentesMaskentClick(); });
    connect(miFajlListahozCsatol, &QAction::triggered, this, [this] { ListaraFelvetel(FFajlTipus, FFajlkod); });
    connect(miGyujtoListaraTesz, &QAction::triggered, this,
            [this] { ListaraFelvetel(L("FGY"), TervixCommonTools::AktUserKod); });

    // The database-event listener runs while a thread window lives.
    if (GuiAdatmodul) {
        // Stored before the start is tried, so the destructor calls AlerterLeallitas even if
        // AlerterInditas threw. A failed start is logged and the window still opens, without
        // stopping its construction.
        FEsemenyFigyelo = GuiAdatmodul;
        try {
            FEsemenyFigyelo->AlerterInditas();
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(ExceptionMessage(e));
        }
    }
    // Every window on the same thread reloads when a message is read.
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, TTervixErtesitesProc{{}, [this](TTervixEsemenyTipus t, const QVariant& v) {
                                       if (t == seTvxConUzenet && v.toString() == FToken && !FToken.isEmpty())
                                           SetUzenetToken(FToken);
                                   }});
}

TTvxConUzenetForm::~TTvxConUzenetForm()
{
    // The QPointer turns null if the data module is destroyed first, and then there is no listener
    // left to stop.
    if (FEsemenyFigyelo)
        FEsemenyFigyelo->AlerterLeallitas();
}

// Serves both as the first load and as a reload. On a reload Token can be a reference to FToken
// itself, so FToken must not be changed before the last use of Token.
void TTvxConUzenetForm::SetUzenetToken(const QString& Token)
{
    for (TTervixQuery* q : {Uzenetek, Fej}) {
        q->Close();
        q->ParamByName(L("token"))->SetAsString(Token);
        q->Open();
    }
    // The query is ordered by qcu_kod, so the last row is the newest message, and it becomes the
    // current one.
    Uzenetek->Last();
    FToken = Token;
    memoUj->SetText(QString());
    lblCim->setText(Fej->IsEmpty() ? QString() : Fej->FBN(L("megjegyzes"))->AsString());
    lblPartner->setText(Fej->IsEmpty() ? QString() : Fej->FBN(L("partnernev"))->AsString());
}

void TTvxConUzenetForm::btnKuldesClick()
{
    // Text made up of blanks and line breaks counts as empty and is not sent.
    const QString szoveg = memoUj->Text().trimmed();
    if (szoveg.isEmpty())
        return;
    Uzenetek->Append();
    Uzenetek->FBN(L("qcu_token"))->SetAsString(FToken);
    Uzenetek->FBN(L("qcu_uzenet"))->SetAsString(szoveg);
    Uzenetek->FBN(L("qcu_userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    Uzenetek->FBN(L("qcu_letrehozta"))->SetAsString(TervixCommonTools::CurUserData.nev);
    Uzenetek->FBN(L("qcu_olvasva"))->SetAsBoolean(true);
    Uzenetek->Post();
    // After Post the new row is still current, so qcu_kod is the key of the message just written.
    GuiDatamodule::TvxConUzenetFeladas(Uzenetek->FBN(L("qcu_kod"))->AsInteger());
    memoUj->SetText(QString());
}

void TTvxConUzenetForm::UzenetKattintas()
{
    if (!Uzenetek->Active() || Uzenetek->IsEmpty())
        return;
    // Own messages and those already read stop here. Without this, each click would write the row
    // and make the windows reload.
    if (Uzenetek->FBN(L("qcu_letrehozo"))->AsInteger() != 1 || Uzenetek->FBN(L("qcu_olvasva"))->AsBoolean())
        return;
    Uzenetek->Edit();
    Uzenetek->FBN(L("qcu_olvasva"))->SetAsBoolean(true);
    Uzenetek->Post();
    // Must follow Post: the listeners reopen their queries and would otherwise read the old flag.
    // This window is on the list as well, so it reloads too.
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTvxConUzenet, FToken);
}

// A non-empty Hash means the content is already on the file service, and FajlUtvonal then only
// supplies the name. With an empty Hash the file is uploaded first, and a failed upload or one
// that returns no hash sends no message.
void TTvxConUzenetForm::SendScFajl(const QString& FajlUtvonal, const QString& Hash)
{
    QString hash = Hash;
    if (hash.isEmpty()) {
        QString slug;
        if (!Masolas::UploadFileWithProgressBar(FajlUtvonal, QString(), hash, slug, false) || hash.isEmpty())
            return;
    }
    Uzenetek->Append();
    Uzenetek->FBN(L("qcu_token"))->SetAsString(FToken);
    // The message text is the bare file name, so the local folder is not passed on.
    // ListaraFelvetel later uses this text as the name of the list entry.
    Uzenetek->FBN(L("qcu_uzenet"))->SetAsString(QFileInfo(FajlUtvonal).fileName());
    Uzenetek->FBN(L("qcu_userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    Uzenetek->FBN(L("qcu_url"))->SetAsString(hash);
    Uzenetek->FBN(L("qcu_olvasva"))->SetAsBoolean(true);
    Uzenetek->FBN(L("qcu_letrehozta"))->SetAsString(TervixCommonTools::CurUserData.nev);
    Uzenetek->Post();
    GuiDatamodule::TvxConUzenetFeladas(Uzenetek->FBN(L("qcu_kod"))->AsInteger());
}

// Both parts are needed: -1 is the initial value of FFajlkod, and an empty type means none was
// given.
bool TTvxConUzenetForm::VanRekord() const { return !FFajlTipus.isEmpty() && FFajlkod != -1; }

// Tells received rows (qcu_letrehozo = 1) from own ones, then looks at the read flag and the file.
// An unread received message gets FZoldBold with or without a file; the underlined variants apply
// to read and own messages.
TcxStyle* TTvxConUzenetForm::UzenetStilus(int RecordIndex) const
{
    const bool fajl = !cvUzenetek->Value(RecordIndex, cvUzenetekUrl).toString().isEmpty();
    if (cvUzenetek->Value(RecordIndex, cvUzenetekLetrehozo).toInt() == 1) {
        // A missing read flag counts as read.
        const QVariant olvasva = cvUzenetek->Value(RecordIndex, cvUzenetekOlvasva);
        if (olvasva.isNull() || olvasva.toBool())
            return fajl ? FZoldUL : FZold;
        return FZoldBold;
    }
    return fajl ? FSargaUL : FSarga;
}

void TTvxConUzenetForm::miMeghajtorolClick()
{
    TOpenDialog d;
    d.Title = L("Fájl küldés");
    if (d.Execute(this) && !d.FileName.isEmpty())
        SendScFajl(d.FileName, QString());
}

// Runs each time the submenu opens, so clear() must come first or the entries would pile up. The
// closing "Fájl lista" entry is added even when the query finds no files.
void TTvxConUzenetForm::FajlMenuFeltoltes(QMenu* Menu, const QString& Tipus, int Kod)
{
    Menu->clear();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select f.* from fajlok f where tipus=:tipus and kod=:kod order by f.id")));
    q->ParamByName(L("tipus"))->SetAsString(Tipus);
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    TImageList* kepek = dmSkin::GlobalSkinData()->BtnImageList;
    for (q->First(); !q->Eof(); q->Next()) {
        const int id = q->FBN(L("id"))->AsInteger();
        // A menu caption takes "&" for a mnemonic.
        QAction* a = Menu->addAction(kepek->Icon(q->FBN(L("fajl_tvxdrv"))->AsBoolean() ? TSkinData::imgFelhoFajl : 46),
                                     q->FBN(L("nev"))->AsString().replace(u'&', L("&&")));
        a->setData(id);
        // The id is captured by value because the query is gone by the time the entry is chosen.
        connect(a, &QAction::triggered, this, [this, id] { FajlListarolKuldes(id); });
    }
    Menu->addSeparator();
    QAction* lista = Menu->addAction(L("Fájl lista"));
    // The menu pointer decides which list window the last entry opens: the collector list, or the
    // files of the record.
    const bool gyujto = Menu == pmGyujtoListarol;
    connect(lista, &QAction::triggered, this, [this, gyujto] {
        if (gyujto)
            Fajlok::GyujtoListaMegjelenitese(QString(), 0, nullptr);
        else
            Fajlok::FajlokMegjelenitese(FFajlTipus, FFajlkod, FFajlhome, false);
    });
}

// Reads the row again by its id, because it may have been deleted since the menu was filled; then
// nothing is sent.
void TTvxConUzenetForm::FajlListarolKuldes(int FajlId)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select f.* from fajlok f where id=:id")));
    q->ParamByName(L("id"))->SetAsInteger(FajlId);
    q->Open();
    if (q->IsEmpty())
        return;
    const QString nev = q->FBN(L("nev"))->AsString();
    if (q->FBN(L("fajl_tvxdrv"))->AsBoolean()) {
        SendScFajl(nev, q->FBN(L("fajl_hash"))->AsString());
        return;
    }
    QString hash, slug;
    // The query still stands on the file's row, which is what the upload works from. Passing the
    // resulting hash on keeps SendScFajl from uploading a second time.
    if (!Fajlok::FajlFeltoltesFelhobe(q.get(), hash, slug, false) || hash.isEmpty())
        return;
    SendScFajl(nev, hash);
}

void TTvxConUzenetForm::UzenetDuplaKattintas()
{
    if (!Uzenetek->Active() || Uzenetek->IsEmpty() || Uzenetek->FBN(L("qcu_url"))->AsString().isEmpty())
        return;
    // Set at each opening, since attaching to the record's file list needs a record; the other two
    // entries do not.
    miFajlListahozCsatol->setEnabled(VanRekord());
    // popup returns at once and the choice comes later, so the menu's handlers check the current
    // message again for themselves.
    pmLetoltes->popup(QCursor::pos());
}

void TTvxConUzenetForm::miMentesMaskentClick()
{
    if (!Uzenetek->Active() || Uzenetek->IsEmpty())
        return;
    QString fajlnev;
    Masolas::DownloadFileWithProgressBar(Uzenetek->FBN(L("qcu_url"))->AsString(), QString(), fajlnev, true);
}

// Adds a list entry that refers to the same stored content by its hash; no file is downloaded or
// copied. Because fajl_tvxdrv is set, FajlListarolKuldes can later send the entry without an
// upload.
void TTvxConUzenetForm::ListaraFelvetel(const QString& Tipus, int Kod)
{
    if (!Uzenetek->Active() || Uzenetek->IsEmpty() || Uzenetek->FBN(L("qcu_url"))->AsString().isEmpty())
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from fajlok where false"), true, L("id"),
                                                      L("fajlok_kod_seq")));
    q->Open();
    q->Append();
    q->FBN(L("file"))->SetAsString(L("TervixDrive feltöltés"));
    q->FBN(L("nev"))->SetAsString(Uzenetek->FBN(L("qcu_uzenet"))->AsString());
    q->FBN(L("usernev"))->SetAsString(TervixCommonTools::CurUserData.nev);
    q->FBN(L("kod"))->SetAsInteger(Kod);
    q->FBN(L("tipus"))->SetAsString(Tipus);
    q->FBN(L("fajl_tvxdrv"))->SetAsBoolean(true);
    q->FBN(L("fajl_hash"))->SetAsString(Uzenetek->FBN(L("qcu_url"))->AsString());
    q->Post();
    TervixFormDevExUnit::TervixShowMessage(L("Listára felvéve."));
}

// With aTorolje_Ha_Volt the old registration is released and a new one made; without it an
// existing registration is kept and the call does nothing more. An exception is logged and goes no
// further, so the window remains usable without dropping.
void TTvxConUzenetForm::LegyenDragAndDrop(QWidget* aWhoAcceptsDragAndDrop, bool aTorolje_Ha_Volt)
{
    try {
        TervixNaplo::Naploz(L("Drag & drop beállítása."));
        if (aTorolje_Ha_Volt) {
            TervixNaplo::Naploz(L("Törölje az előzőt."));
            DragAndDropElengedese();
        } else {
            TervixNaplo::Naploz(L("Már van?"));
            if (FDNDHolder)
                return;
        }
        TervixNaplo::Naploz(L("Regisztráció."));
        FDNDHolder = Tervix_Univerzalis_DragAndDrop::RegisterDropTarget(
            aWhoAcceptsDragAndDrop, nullptr,
            [this](QWidget* s, TSUDND_DropTargetImp_Format f, const QStringList& fajlok, QBuffer* b) {
                CallBackProc(s, int(f), fajlok, b);
            });
        TervixNaplo::Naploz(L("Drag & drop beállítás vége."));
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("Drag beállítási hiba: ") + ExceptionMessage(e));
    }
}

void TTvxConUzenetForm::DragAndDropElengedese()
{
    if (!FDNDHolder)
        return;
    FDNDHolder->Clear();
    delete FDNDHolder;
    // Setting the pointer to null makes a repeated call harmless; this method runs both at closing
    // and before a new registration.
    FDNDHolder = nullptr;
}

void TTvxConUzenetForm::CallBackProc(QWidget*, int aFormat, const QStringList& aFileNames, QBuffer*)
{
    // Dropped data in any other format than file names is ignored.
    if (aFormat != sudtif_FileNames)
        return;
    for (const QString& f : aFileNames)
        if (QFileInfo(f).isFile())
            SendScFajl(f, QString());
}

void TTvxConUzenetForm::DoShow()
{
    TTervixDevExForm::DoShow();
    pmFajlListarol->menuAction()->setEnabled(VanRekord());
    // Asking for replacement means that showing the window again does not leave two registrations
    // behind.
    LegyenDragAndDrop(this, true);
}

void TTvxConUzenetForm::DoClose(TCloseAction& Action)
{
    // The callback captures this window, so the drop target is released before the base class goes
    // on with closing.
    DragAndDropElengedese();
    TTervixDevExForm::DoClose(Action);
}
