#pragma once
#include "ui_frataskawyskdetail.h"
// The web-order page of the job-bag editor: the web shop's order data of
// the job bag and its graphic and label files.

#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class TDataSource;
class TcxDBTextEdit;

class Tfra_TaskaWyskDetail : public QWidget, public Ui::Tfra_TaskaWyskDetail {
    Q_OBJECT
public:
    explicit Tfra_TaskaWyskDetail(QWidget* parent = nullptr);
    ~Tfra_TaskaWyskDetail() override;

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
    TDataSource* FSource = nullptr;
};
