#pragma once
// The insert-image dialog and the address rules of an inserted picture.

#include "platform/gui/forms.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TAddImageForm : public TForm {
    Q_OBJECT
public:
    explicit TAddImageForm(QObject* owner = nullptr);
    QLineEdit* edFile;
    QLineEdit* edUrl;
    QRadioButton *rbSzovegben, *rbBal, *rbJobb, *rbHatter;
    QComboBox* cbElement;
    QSpinBox *seWidth, *seHeight;
    QCheckBox* cbEmbed;
    // OK with neither a file nor an address stays open.
    void OkClick();
};

namespace uAddImage {

// The address of a picture: a file name as a file:// URL with forward
// slashes, else the entered address with http:// unless it has http(s)://.
QString KepURL(const QString& FileName, const QString& Url);

}  // namespace uAddImage
