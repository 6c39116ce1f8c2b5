#pragma once
// Golden files: expected output stored byte for byte beside the tests, named
// from the checkout's root ("tests/communication/golden/level.html").

#include <QByteArray>
#include <QString>

namespace tvxtest {

// The bytes of a golden file; fails the calling test when it cannot be read.
QByteArray ReadGolden(const QString& path);
// Compares the bytes with the golden file. With TERVIX_UPDATE_GOLDEN set the
// file is first rewritten from them, to refresh it after a wanted change.
void ExpectGolden(const QString& path, const QByteArray& bytes);

}  // namespace tvxtest
