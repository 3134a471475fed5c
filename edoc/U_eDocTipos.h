/*
 * Lets callers start document operations and get results without knowing which window does the
 * work. The operations are pure virtual, so a concrete class has to supply them all before it can
 * be created. Most return nothing; gerenciarNFe hands its outcome back by value as a TNFe, and the
 * two selection calls give a pointer to a query.
 */
#pragma once
// The interface both electronic-document windows answer and the records that travel
// through it (TRetornoManager lives with the reply readers).

#include "edoc/U_ControleTipoDocumento.h"

#include <QString>
#include <QStringList>

namespace talvo::db {
// A forward declaration is enough, as the interface only names pointers to Query.
class Query;
}

namespace talvo::edoc {

struct TNFe {
    int id_nota = 0;
    QStringList NFe; // the TX2 lines of the note
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

struct TCTe {
    int id_cte = 0;
    QStringList CTe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// Same shape as the CT-e record, plus the full reply text.
struct TMDFe {
    int id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
    QString retorno_completo;
};

struct TFormaEmissao {
    // A record nobody has filled in already carries code 1.
    qint16 codigo = 1;
    QString descricao;
    QString MotivoContingencia;
};

// {1851FACA-EBFC-4AA1-AF01-9E543CEF22BA}; the operations in their order.
class IImplementsEdoc {
public:
    // Allows an implementation to be deleted through a pointer to the interface.
    virtual ~IImplementsEdoc() = default;
    virtual void parametroControleDataFaturamento(qint32 pParametroDataFaturamento, const QString& pDataFaturamento,
                                                  qint32 pCodigoEmpresa) = 0;
    virtual void gerenciarRomaneio() = 0;
    virtual void gerenciarCTe() = 0;
    virtual void gerenciarMDFe() = 0;
    virtual void gerenciarViagem() = 0;
    virtual void gerenciarNFSe(qint32 id_nota_fiscal) = 0;
    virtual void gerenciarOrdemCompra(qint32 id_ordem_compra) = 0;
    virtual TNFe gerenciarNFe(qint32 id_nota_fiscal) = 0;
    virtual void fncSetIdentificador(const QString& pIdentificador) = 0;
    virtual void fncSetEmitenteCTe(double pEmitente) = 0;
    virtual db::Query* selecionarNFe() = 0;
    virtual db::Query* selecionarCTe() = 0;
};

} // namespace talvo::edoc
