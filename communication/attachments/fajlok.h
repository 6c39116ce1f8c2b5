#pragma once
// Files attached to records: the fajlok rows of a record (type and key),
// their count on a button, copying them to another record, the attachment
// window with its drop target and preview, the collector list of a user,
// saving a file under another name, putting a file on the cloud file
// service (archived privately, or publicly with a link sent by e-mail),
// and the PDF list of folders.

#include "framework/tervixformdevexunit.h"
#include "ui/tervix_univerzalis_draganddrop.h"
#include "ui_fajlok.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QAction;
class QBuffer;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;
class QStackedWidget;
class QWidget;
class TClientDataSet;
class TcxDBMemo;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TDataSet;
class TDataSource;
class TPDFViewerFrame;
class TSUDND_Holder;
class TTervixGridShellDragHelperDBEdit;
class TTervixQuery;
class TcxDBLabel;

class TFajlokForm : public TTervixDevExForm, public Ui::TFajlokForm {
    Q_OBJECT
public:
    explicit TFajlokForm(QObject* AOwner = nullptr);
    ~TFajlokForm() override;

    TTervixQuery* Fajlok;
    TDataSource* dsFajlok;   // the rows shown: Fajlok, or a caller's data set
    QStringList TaskaFajlokSQL;
    QString tipus;
    int kod = 0;
    QString homedir;
    bool FTaskahoz = false;
    bool CsakLista = false;
    bool TempLista = false;
    bool FPreview = false;
    int ExportKod = 0;
    QString ExportTipus;
    QPointer<TDataSet> ExportDS;
    QString lastUploaded;
    // Owned by the drop target widget, which may go first.
    QPointer<TSUDND_Holder> FDNDHolder;
    TTervixGridShellDragHelperDBEdit* FDragHelper = nullptr;   // rows dragged out as their files
    std::function<void()> FajlokDBValtozott;

    TcxGridDBTableView* dbView;
    QMenu* pmMuveletek;

    // The job-bag query in place of the SQL; shows the "Típus" column.
    void SetTaskahoz();
    void SetUjKod(int ujkod, const QString& Ujhomedir);
    void LegyenDragAndDrop(QWidget* aWhoAcceptsDragAndDrop,
                           std::function<void(QWidget*, TSUDND_DropTargetImp_Format, const QStringList&, QBuffer*)> aDropProc,
                           bool aTorolje_Ha_Volt);
    void SetPreview(bool aOn);
    void FormClose();
    void AddFajl(const QString& fajlnev, const QString& ANev);
    bool FajlFeltoltes(const QString& eredeti, const QString& celkonyvtar);
    bool GetCelKonyvtar(QString& fn, QString& alkonyvtarak);
    void LoadPreview(const QString& aFN);
    bool EzSajatLista() const;
    // The drop procedure of the window's drop target.
    void CallBackProc(QWidget* Sender, TSUDND_DropTargetImp_Format aFormat, const QStringList& aFileNames,
                      QBuffer* aDataStream);
    // The drag-over check: no drop from the window itself; during a shell
    // drag of the program's grids only with Ctrl.
    void DragOverProc(QWidget* Sender, int grfKeyState, const QPoint& pt, bool& vAccept);
    // What a drag of the selected rows (the current row without a
    // selection) hands out: the files of the local rows that exist, in row
    // order, old Windows paths mapped; file-service rows have no file here.
    // nullptr when no row has one.
    std::unique_ptr<QMimeData> HuzasAdatok() const;
    // The row-dependent state and preview.
    void SorValtozas();
    void AlsoCsoportAllapot();

    void btnMegnezClick();
    void btnCsatolasClick();
    void btnFeltoltesClick();
    void btnTorlesClick();
    void btnAlapKonyvtarClick();
    void btnFajlHelyeClick();
    void miFajlHelyeClick();
    void btnVagolapraClick();
    void btnGyujtoListaClick();
    void btnElozoListahozAdClick();
    void miFelhosFajlkuldesClick();
    void miGyujtoListaraClick();
    void miMentesMaskentClick();
    void miArchivalasFelhobeClick();

    TDataSet* Sorok() const;   // the data set dsFajlok shows

private:
    void Init();
    void Kep();
    QString FKepFajl;
    bool FSajatHuzas = false;
};

namespace Fajlok {

// The display name of a record type; empty for a type not in the table.
void FajlTipusNev(const QString& Tipus, QString& Nev);
QString FajlTipusNev(const QString& Tipus);
int FajlokSzama(const QString& Tipus, int Kod, bool Force);
void FajlokGombBeallitasa(const QString& Tipus, int Kod, QPushButton* Gomb, bool Force);
void FajlokMasolasa(const QString& ForrasTipus, int ForrasKod, int CelKod, const QString& CelTipus = QString());
void FajlokFormLetrehozasa(const QString& Tipus, int Kod, const QString& Homedir, TFajlokForm*& Form,
                           bool CsakLista, bool KisMegjegyzes);
void FajlokMegjelenitese(const QString& Tipus, int Kod, const QString& Homedir, bool CsakLista,
                         const QString& FormNev = QString());
void TaskaFajlokMegjelenitese(int Taska, const QString& Homedir, const QString& FormNev = QString());
void IdeiglenesFajlListaMegjelenitese(TDataSet* DataSet);
void MappaMegnyitas(QWidget* Ablak, const QString& Mappa);

// Attachment folders of records.
bool AlkonyvtarLetrehozasa(const QString& Jel, const QVariant& Kod);
bool CsatolasiMappaElokeszites(const QString& Tipus, const QVariant& Kod, QString& Mappa, QString& Hiba,
                               QString& Alkonyvtarak);

// Opens a stored path or address: documents through the desktop's
// association; programs and remote addresses only after a question.
void FajlMegnezes(const QString& Path);

// Collector list, save as, cloud.
bool FajlSorMasolasa(TDataSet* Forras, const QString& Tipus, int Kod);
void GyujtoListaraFelvetel(TDataSet* DataSet);
void GyujtoListaMegjelenitese(const QString& Tipus, int Kod, TDataSet* DataSet);
void FajlMentesMaskent(TDataSet* DataSet);
// aPublic: the upload hands out a link (sending); archive uploads are private.
bool FajlFeltoltesFelhobe(TDataSet* DataSet, QString& Hash, QString& Azonosito, bool aPublic);
void FelhosFajlKuldes(TDataSet* DataSet, bool LevelKuldes);
// The letter of a link (HTML).
QString FajlKuldesLevel(const QString& Megszolitas, const QString& FajlNev, const QString& Link);

// The PDF files of folders named article_version_other.
void MappaPDFLista(const QStringList& Mappak, TClientDataSet* DataSet);
void PDFFajlnevekFeldolgozasa(const QString& Mappa, const QStringList& Fajlok, TClientDataSet* DataSet);
void MegszakitasEllenorzes();

// The local state of the unit (the count query); program end.
void Finalizacio();

}  // namespace Fajlok
