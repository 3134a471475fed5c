// The Certificados button of both document windows: the certificate print window of
// each selected note, owned by the application, run modally and released.

#include "layouts/certificates/EdocCertificado.h"

#include "edoc/U_eDoc.h"
#include "frame/U_DataModule_Library.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <memory>

namespace {

using talvo::layouts::certificates::NotaCertificado;
using talvo::layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The selected note's outgoing note and company, as the window's selection shows them
// (city with its state, company name). The stand-alone invoice window, when open, gives
// the current company's block; without it the note's company stands for it.
NotaCertificado notaDoDocumento(int idNotaFiscal)
{
    talvo::db::Query q;
    q.SetDatabase(&talvo::frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT ns.sequencial_nota_saida, ns.nota_saida, n.codigo_empresa,"),
                      QStringLiteral("       e.cidade || ' - ' || e.uf cidade, e.razao_social nome_empresa"),
                      QStringLiteral("  FROM talvo_nfe.nota_fiscal n, talvo_fis.empresa e, talvo_mat.nota_saida ns"),
                      QStringLiteral(" WHERE e.codigo_empresa = n.codigo_empresa"),
                      QStringLiteral("   AND ns.id_nota_fiscal(+) = n.id_nota_fiscal"),
                      QStringLiteral("   AND n.id_nota_fiscal = :id_nota_fiscal")});
    q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNotaFiscal);
    q.Open();
    const QString cidade = q.FieldByName(QStringLiteral("CIDADE"))->AsString();
    const QString nome = q.FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString();
    NotaCertificado nota = talvo::layouts::certificates::notaDaJanelaAvulsa(cidade, nome);
    nota.sequencialNotaSaida = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
    nota.notaSaida = q.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
    nota.codigoEmpresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    if (nota.nomeEmpresa.isEmpty()) {
        nota.cidadeEmpresa = cidade;
        nota.nomeEmpresa = nome;
    }
    return nota;
}

class CertificadoDaNota final : public talvo::edoc::ICertificadoInspecao {
public:
    explicit CertificadoDaNota(int idNotaFiscal)
        : idNotaFiscal_(idNotaFiscal)
    {
    }

    void ExecutaDialogoImpressao() override
    {
        // the window holds its form variable, which the layouts read, while it lives
        auto janela = std::make_unique<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(notaDoDocumento(idNotaFiscal_));
        janela->ShowModal();
    }

private:
    int idNotaFiscal_;
};

} // namespace

namespace talvo::layouts::certificates {

void registrarCertificadoInspecao()
{
    edoc::criarCertificadoInspecao = [](QWidget*, int idNotaFiscal) {
        return std::unique_ptr<edoc::ICertificadoInspecao>(std::make_unique<CertificadoDaNota>(idNotaFiscal));
    };
}

} // namespace talvo::layouts::certificates
