#pragma once
// The query-string encoding of the electronic-document windows' web-service calls:
// letters, digits and ! $ ' ( ) * - . @ _ as they are, a blank as "+", anything else
// as "%XX" of its UTF-8 bytes.

#include <QString>

namespace talvo::framework {

QString CodificaURL(const QString& texto);

} // namespace talvo::framework
