#pragma once
// Enveloped XML-DSig as the fiscal authorities ask it: RSA-SHA1, SHA-1 digest, C14N 1.0 with
// the enveloped-signature transform, a Reference to the Id of the inf element, only the
// signing certificate in KeyInfo, and Signature as the last child of the document element.

#include <string>

namespace talvo::fiscalkit {

class A1Certificate;

// Signs every element of the text that holds an infNFe, infCte, infMDFe, infEvento or infInut
// child with an Id (each NFe of a batch, each event of an event batch); a Signature already
// there is replaced. Throws KitError when there is nothing to sign or signing fails.
std::string signXml(const std::string& xml, const A1Certificate& certificate);

// Validates the text against an XSD file; throws KitError with the first problems.
void validateXml(const std::string& xml, const std::string& xsdPath);

} // namespace talvo::fiscalkit
