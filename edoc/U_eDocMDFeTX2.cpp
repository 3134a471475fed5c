#include "edoc/U_eDocMDFeTX2.h"

#include "edoc/native/U_eDoc_Nativo_MDFeTX2.h"

namespace talvo::edoc {

void gerarTX2MDFe(TMDFe& mdfe, double idLote, const QString& ambienteCaption, db::Database* banco)
{
    MontadorTX2MDFe montador(banco, ambienteCaption);
    montador.montarTX2MDFe(mdfe, idLote);
}

void setarTX2MDFe(const TMDFe& mdfe, db::Database* banco)
{
    MontadorTX2MDFe(banco).gravarTX2MDFe(mdfe);
}

} // namespace talvo::edoc
