#pragma once
// The picture frame: shows and edits the one picture of a record (table
// tervixkep, by record type code and key), at most 500 pixels on its longer
// side.

#include <QImage>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QToolBar;
class TDataSet;
class TDataSource;
class TOpenDialog;
class TTervixQuery;
class TTimer;
class TcxDBImage;

class TKepFrame : public QWidget {
    Q_OBJECT
public:
    explicit TKepFrame(QWidget* parent = nullptr);
    ~TKepFrame() override;

    TTervixQuery* TervixKep;
    TDataSource* TervixKepSource;
    TcxDBImage* cxDBImage;
    QLabel* ToltesLabel;
    TTimer* Timer1;
    QToolBar* BarManager;
    QAction* btnBetoltes;      // "Betöltés fájlból"
    QAction* btnBeillesztes;   // "Beillesztés vágólapról"
    QAction* btnMentes;        // "Mentés másként"
    QAction* btnVagolapra;     // "Vágólapra"
    QAction* btnTorles;        // "Törlés"
    TOpenDialog* OD;

    void InitKepFrame();
    void LoadKep(const QString& ATipus, int AAdat, int ADelay, bool AReadonly);

    // The longer side becomes exactly 500 pixels (smaller pictures grow).
    static QImage ScalePicture(const QImage& APicture);
    // ScalePicture only for a picture wider or higher than 500 pixels.
    static QImage ShrinkPicture(const QImage& APicture);

    void cxDBImagePropertiesAssignPicture(QObject* Sender, QImage& APicture);
    void Timer1Timer(QObject* Sender);
    void TervixKepBeforeClose(TDataSet* DataSet);
    void TervixKepAfterInsert(TDataSet* DataSet);
    void BetoltesClick();
    void BeillesztesClick();
    void MentesClick();
    void VagolapraClick();
    void TorlesClick();

    // The query holds the row of the type and key.
    bool HasRecord() const;
    QString Tipus() const { return FTipus; }
    int Adat() const { return FAdat; }

private:
    // Edit or append, store, post; an error cancels and is reported.
    void StorePicture(const std::function<void()>& put);
    QString FTipus;
    int FAdat = 0;
};
