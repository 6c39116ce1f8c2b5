#pragma once
// The web-order page of the job-bag editor: the web shop's order data of
// the job bag and its graphic and label files.

#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class TDataSource;
class TcxDBTextEdit;
namespace Ui {
class Tfra_TaskaWyskDetail;
}

class Tfra_TaskaWyskDetail : public QWidget {
    Q_OBJECT
public:
    explicit Tfra_TaskaWyskDetail(QWidget* parent = nullptr);
    ~Tfra_TaskaWyskDetail() override;

    QWidget* lcWysk;
    TcxDBTextEdit *edSorszam, *edTetelSorszam, *edDatum, *edGraf, *edCimke, *edIsz, *edVaros, *edUtca;
    QPushButton *spb_webgrafmegt, *spb_webcimkemegt;

    // Binds the editors to the editor's job-bag data source.
    void SetTaskaSource(TDataSource* Source);
    // Shows or hides the page's node of the editor.
    std::function<void(bool Lathato)> NodeLathato;
    // The node and file state for the job bag open in the editor.
    void DoOnShow();
    // Opens the graphic (Cimke false) or the label file of the job bag.
    void spb_webgrafmegtClick(bool Cimke);
    // The web-order file folder, a setting of the web-order link.
    static QString WebFajlMappa();
    // Folder + delimiter + file name.
    static QString FajlUtvonal(const QString& FajlNev);
    // Opens a file; tests replace it.
    static std::function<bool(const QString& Fajl)> MegnyitasProc;

private:
    std::unique_ptr<Ui::Tfra_TaskaWyskDetail> FUi;
    TDataSource* FSource = nullptr;
};
