#pragma once
// The record by which a host window embeds a part editor, and the host's
// array of them.

#include <QList>

#include <functional>

class QObject;
class TDataSet;
class TLayoutControl;

struct TTagTechFormKezelo {
    int Techkod = 0;
    // The editor's layout control, which the host re-parents.
    TLayoutControl* LayoutControll = nullptr;
    std::function<void(bool Lezart)> SetLezart;
    std::function<void(int Tagkod)> tagBetoltes;
    TDataSet* dTag = nullptr;
    std::function<void(QObject* Sender)> MentesBtnClick;
    std::function<void(QObject* Sender)> BeforeSzamolas;
    std::function<void(QObject* Sender)> AfterSzamolas;
};

using TTagTechFormKezelok = QList<TTagTechFormKezelo>;
