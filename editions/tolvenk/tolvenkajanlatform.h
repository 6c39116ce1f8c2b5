#pragma once

// The Tolvenk quote editor: one quote with its versions, the parts and cost
// lines of the current version, its good-price lines and attachments; one
// instance per program run, shown modally under the quote's record lock.

#include "editions/tolvenk/tolvenkadatlap.h"
#include "editions/tolvenk/tolvenkverzio.h"
#include "framework/tervixformdevexunit.h"
#include "ui_tolvenkajanlatform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDragEnterEvent;
class QEvent;
class QMenu;
class QMimeData;
class QWidget;
class QDropEvent;
class TDataSet;
class TField;
class TTvxRekordZarolo;
class TTervixGridShellDragHelperDBEdit;
class TDataSource;
class TTervixQuery;
class TcxCustomGridRecord;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;

class TTolvenkAjanlatForm : public TTervixDevExForm, public Ui::TTolvenkAjanlatForm {
    Q_OBJECT
public:
    explicit TTolvenkAjanlatForm(QObject* AOwner = nullptr);
    ~TTolvenkAjanlatForm() override;

    TTervixQuery *Ajanlat, *Munka, *Tag, *MunkaKtg, *TagKtg, *Joar, *Fileok, *Jelzo, *KtgTagos, *KtgMunka, *Taskateg,
        *KotCsopal, *Nevek;
    TDataSource *AjanlatSource, *MunkaSource, *TagSource, *MunkaKtgSource, *TagKtgSource, *JoarSource, *FileokSource,
        *KtgTagosSource, *KtgMunkaSource;
    TcxGridDBTableView *gvVerziok, *gvTagok, *gvMunkaKtg, *gvTagKtg, *gvJoar, *gvFajlok, *gvKtgTagos, *gvKtgMunka;
    // The active machines and the part types of the part grid's lists.
    TTervixQuery *Gep, *Tagtipus;
    TDataSource *GepSource, *KilovesSource, *JelzoSource;
    TcxStyle *stylePirosBold, *styleKozepKitty, *styleSargaBold;

    // A job bag to open once the editor has closed.
    bool TaskaNyitas = false;
    QString TaskaNyitasSzam;
    // The last copied version had sentences to announce; versions approved,
    // handed over or sent back while the editor was open.
    bool MondatosMasolat = false;
    bool Jovahagyott = false, Atadott = false, Visszakuldott = false;
    // A part or line changed since the last costing.
    bool UjraszamolasKell = false;
    // The three totals of the current version.
    TolvenkVerzio::TOsszegek Osszegek;

    // Opening: the quote's versions, positioned on version Verzio (0 or more).
    void Betoltes(int Verzio);
    // Showing: warnings, captions, rights, the current version's rows.
    void FormShow();
    // After the modal editor closed: the messages, the rows posted and closed.
    void FormClose();
    // The category check and the closing questions; false keeps it open.
    bool CloseQuery() override;

    int VerzioKod() const;
    bool Lezart() const;
    // The totals recomputed and shown (nothing is written).
    void CalcJoar();
    // "Jut.": the commissions of the current version, its totals after.
    void JutClick();
    // The good-price lines' menu: a percent line of K ("Fa 10%"), or the
    // current percent line deleted; nothing on a closed version.
    QMenu* pmSzazalek;
    void SzazalekSor(int Szazalek);
    // Before a good-price line is posted: an offered price outside 80 % to
    // 150 % of the calculated one is typed again; false refuses the post.
    bool KiarEllenorzes(TDataSet* Sor);
    void SzazalekTorles();
    // The sort button of the good-price lines: descending id on the first
    // press, ascending on the next.
    void JoarRendezes();
    bool JoarCsokkeno = false;
    // "Mindre": the current version's margins given to every version neither
    // closed nor an alternative, each posted and recalculated.
    void MindreClick();
    // "€", "€/1", "€/1000": the offered unit price in euro from kekar at the
    // version's rate; nothing while the rate is not above 0.
    void EuroClick(TolvenkVerzio::TEuroMod Mod);
    // The good-price lines of the current version rebuilt from its costing
    // summary, in one transaction.
    void SetJoAr();
    // F12: the edition's costing of the current version; its totals after.
    void Ujraszamolas();
    // The version buttons.
    void LezarClick();
    void AtadClick();
    void MindetAtadClick();
    void JovaClick();
    void MindetJovaClick();
    void VisszaClick();
    // The info button of the first price row: who made, approved and
    // announced the version, and when.
    QString VerzioInfo() const;
    // "Mindet" beside "Vissza": every approved version not locked sent back,
    // one message per version to its maker.
    void MindetVisszaClick();
    void BemondClick();
    void KamuClick(bool Tech);
    void VerzioTorlesClick();
    // The keys of the version grid: F4 or F5 copies, F8 deletes, Ctrl+Delete
    // deletes a version neither closed nor announced, after a question.
    void VerzioBillentyu(int Key, Qt::KeyboardModifiers Shift);
    // Enter in X or Y: a standard size for the version and, asked one by one, its parts of its height.
    void VerzioMeretValasztas();
    // A click on the partner's name: another partner picked and stored; its
    // warnings, name and contacts shown again.
    void PartnerValasztas();
    void PartnerMegjelenites();
    // "Fájlok" by the quote's attachments; "Kapcsolódó események" only with a CRM entry of the quote.
    void SetFajlokGomb();
    void SetEsemenyGomb();
    void FajlokClick();
    // "Levél" (Gyors: the quick letter): the offer letter of the quote, its
    // rows posted first, the editor disabled meanwhile; refused for an
    // inactive partner.
    void LevelClick(bool Gyors);
    void UjEsemenyClick();
    // "F1 Üzenet küldése": a message on the version to its maker.
    void UzenetKuldesClick();
    // "Táska": a job bag from the version, opened once the editor has closed; "Táskák": one chosen.
    void TaskaClick();
    void TaskakClick();
    // The version's costing sheet previewed or printed.
    void KalklapClick(bool Nyomtat);
    // "Logisztika": the version costed, then the boxes per pallet on its sizes, weight and thickness.
    void LogisztikaClick();
    // The version's box settings deleted after the question.
    void DobozTorlesClick();
    // Text typed into the version's X or Y, offered to each part of the same size first.
    void MeretBeiras(TField* F, const char* Nev, const QString& Text);
    // Each part whose field Nev reads Regi, after its question, written by Beiras and posted.
    void TagMeretek(const char* Nev, const QString& Regi, const std::function<void()>& Beiras);
    // The neighbouring visible column of a grid whose cell is being edited; false when none.
    bool OszlopLepes(QWidget* Racs, bool Jobbra);
    // "Másol": one copy, or one per quantity of a typed list; false when
    // the quantity dialog was cancelled.
    bool VerzioMasolas2();
    // "Exportál": the version copied into another quote, which the editor
    // then shows under its lock (taken before the copy, the first one's
    // given up after it).
    void ExportalClick();
    // The record lock of the quote shown.
    std::unique_ptr<TTvxRekordZarolo> Zar;
    // Cost lines: cost type Ktg as a line of the current part or of the
    // version, with its sentence; every cost type of the chosen group; the
    // keys of the line grids (F9 copy, Ctrl+F9 to the end, F8 delete).
    using TSorok = TolvenkAdatlap::TSorok;
    void KtgFelvesz(TSorok Sorok, int Ktg);
    void KotcsopFelvesz(TSorok Sorok);
    void SorBillentyu(TSorok Sorok, int Key, Qt::KeyboardModifiers Shift);
    // F4 or F5: a free line (no cost type) in the operation-line dialog,
    // stored on OK with a name. Enter or a double click: the current line in
    // the dialog.
    void SzabadSor(TSorok Sorok);
    void SorSzerkesztes(TSorok Sorok);
    // The sentence Szoveg announced with the version, once.
    void KtgBemondas(const QString& Szoveg);
    // "Bem": the version's sentences window; the copy's sentence mark reset.
    void BemClick();
    // The clear buttons of "Bemondani" and "Belső info".
    void BemondaniTorles();
    void BelsoTorles();
    // "Átfut.": a named text template's text announced with the version.
    void AtfutClick();
    // The button beside "Belső info": a template sentence (kind 6) into memo2.
    void BelsoSablonClick();
    // A double click on "Bemondani" or "Belső info": the memo in the memo
    // window.
    void MemoAblak(bool Belso);
    // The part grid: F2 the settings dialog, F4 a new part, F8 the part and
    // its lines deleted, F9 a copy with its lines, dies and inks; Enter in
    // a column its picker (paper, imposition view, cutting).
    void TagBillentyu(int Key, Qt::KeyboardModifiers Shift);
    void TagEnter(const QString& Mezo);
    // The part checks of the current part; the indicator shows while it has
    // warnings. The warnings.
    QStringList TagEllenorzes();

    // The current part's attachments: "Új file" (a row only for a chosen
    // file), "Törlés" (the row, never the file), "Megnéz".
    void UjFajlClick();
    void FajlTorlesClick();
    void MegnezClick();
    // Files dropped onto the editor: each kept with the current part or
    // copied into the quote's folder.
    void FajlokEjtese(const QStringList& Utak);
    // A part's file dragged out of its grid: the drag data of the current
    // row's file (its stored path mapped to this machine); none without one.
    std::unique_ptr<QMimeData> HuzasAdat() const;
    TTervixGridShellDragHelperDBEdit* FHuzas = nullptr;
    // The version search: the version whose number is the text.
    void Kereses(const QString& Szoveg);
    // "Beállítások mentése" / "betöltése": the grids in the layout file.
    static QString ElrendezesFajl();
    void ElrendezesMentes();
    void ElrendezesBetoltes();

protected:
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void dragEnterEvent(QDragEnterEvent* E) override;
    bool eventFilter(QObject* Watched, QEvent* E) override;
    void dropEvent(QDropEvent* E) override;

private:
    // The constructor's steps.
    void Adatkeszletek();
    void FelsoGombok();
    void VerzioRacs();
    void TagRacs();
    void SorRacsok();
    void AdatkeszletEsemenyek();
    void AlsoGombok();
    // The handlers of the grids and sources, on_<control>_<event>.
    void on_gvTagok_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* C,
                                    TcxStyle*& S);
    void on_gvJoar_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* C,
                                   TcxStyle*& S);
    void on_MunkaSource_DataChange(TDataSource*, TField* F);
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    void VerzioValtas();
    void TagValtozas(TField* F);
    // Runs Lepes on the current version (posted first), shows its error and
    // reads the version again.
    void VerzioLepes(const std::function<void(int Kod)>& Lepes);
    // The question before a memo is cleared; a closed version refuses.
    bool MemoTorlesKerdes(const QString& Memo);
    void VerzioFrissites(int Kod);
    void Hiba(const std::exception& E);
    void Uzenet(const QString& Szoveg, int Cimzett);
    // The approval notice to the account manager and the partner's role-381 users.
    void LezarasErtesites(int Kod);
    // The memos in their own colours, or those with text light red after a copy.
    void MemoSzinek(bool Masolat);
    // After a copy with fixed-quantity parts: the count, then each such part's settings, then the costing.
    void FixTagokBeallitasa(int Db);
    TolvenkVerzio::TAlapFedezet AlapFedezet() const;
    bool FBetoltve = false;
};

namespace TolvenkAjanlatSzerkeszto {

TTolvenkAjanlatForm* GetTolvenkAjanlatForm();
void Felszabaditas();
// Opens the editor modally on quote Szam at version Verzio (when 0 or more)
// under the quote's record lock; a job bag chosen inside opens afterwards.
// Always false.
bool TolvenkAjanlatMegnyitas(int Szam, int Verzio);
// Whether this installation works in the edition's quote editor.
bool SajatSzerkeszto();

}  // namespace TolvenkAjanlatSzerkeszto
