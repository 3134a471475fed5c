#pragma once
// Shared routines unit, bank-slip part: before a slip is printed or generated,
// whether printing is homologated for the title's collection species and account,
// and whether the title's electronic invoice (NF-e) was authorised or issued in a
// contingency form. Queries run on "Data_Base"; database errors reach the caller.

#include <QString>

namespace talvo::frame {

// Homologated when talvo_fin.homologacao_boleto has a row for the pair. When it has
// none and `avisa` is set, the user is told ("ATENÇÃO: Não está homologada ...").
// `conta` is the account as the user knows it (number and check digit).
bool VerificaHomologacaoBoleto(const QString& conta, bool avisa, double sequencialContaCorrente,
                               double idEspecieCobranca);
// The title's account is its corresponding account, else its own, else its bank's.
// False without a message when the title (or its account) is not found; false after
// the homologation message, or after the transmission message when its NF-e is
// neither authorised nor in a contingency form. `modo` is not used.
bool BoletoTituloImprimivel(const QString& modo, double sequencialTituloReceber);
// Every (species, account) group of the invoice's titles is checked on its lowest
// title, all of them even after a refusal, so each refused group shows its own
// message. True when none was refused (also when the invoice has no titles).
bool BoletosNotaImprimiveis(double sequencialNotaSaida);

} // namespace talvo::frame
