// TALVO_NFE.PKG_NOTA_FISCAL, the calls of the manager-mode window:
// DENEGAR_NFE_FACADE(id_nota) marks the document denied ('G') and its outgoing note 'R';
// SETARFORMAEMISSAO(p_id_nota, p_forma_emissao, p_justificativa) stores the emission form;
// VALIDAREGRATRANSPORTADORA(id_nota) refuses a document whose carrier is not registered;
// LINHA_DIGITAVEL_NOTA(sequencial_nota) the digitable line of the note's first slip (none here).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

// Registers four entries of the package: two procedures that write through the executa lambda, a
// check that reads through scalar, and a function that answers null without touching the
// connection.
void registerPkgNotaFiscalEdoc(oracle::Registry& registry)
{
    // Captured by value in the two procedures below, because they are called after this function
    // has returned and its locals are gone.
    auto executa = [](oracle::CallContext& c, const char* sql, const QVariantList& binds) {
        auto st = c.connection.prepare(sql);
        // Bind numbers count from 1 and the list from 0, so binds[0] fills ?1.
        for (int i = 0; i < binds.size(); ++i)
            st->bind(i + 1, binds[i]);
        // Steps until no row is left; rows are not kept.
        while (st->step()) {
        }
    };
    registry.addProcedure("TALVO_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE", [executa](oracle::CallContext& c, QVariantList& a) {
        executa(c, "UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'G' WHERE ID_NOTA_FISCAL = ?1", {a.value(0)});
        // Matched by the document's id, not by the note's own number; an id without an outgoing
        // note changes nothing here.
        executa(c, "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'R' WHERE ID_NOTA_FISCAL = ?1", {a.value(0)});
    });
    registry.setParameterNames("TALVO_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE", {"ID_NOTA"});
    registry.addProcedure("TALVO_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO", [executa](oracle::CallContext& c, QVariantList& a) {
        // The form passes through toInt and is stored as text, so 2 and "02" both become "2"; a
        // null form clears the column.
        executa(c, "UPDATE TALVO_NFE.NOTA_FISCAL SET FORMA_EMISSAO = ?2 WHERE ID_NOTA_FISCAL = ?1",
                {a.value(0), a.value(1).isNull() ? QVariant() : QVariant(QString::number(a.value(1).toInt()))});
    });
    registry.setParameterNames("TALVO_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO",
                               {"P_ID_NOTA", "P_FORMA_EMISSAO", "P_JUSTIFICATIVA"});
    registry.addProcedure("TALVO_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA", [](oracle::CallContext& c, QVariantList& a) {
        // Yields a carrier number only when the document names a carrier with no row in
        // TRANSPORTADORA. A document without a carrier gives null and passes.
        const QVariant semCadastro = scalar(c.connection,
                                            "SELECT N.SEQUENCIAL_TRANSPORTADORA FROM TALVO_NFE.NOTA_FISCAL N "
                                            "WHERE N.ID_NOTA_FISCAL = ?1 AND N.SEQUENCIAL_TRANSPORTADORA IS NOT NULL "
                                            "AND NOT EXISTS (SELECT 1 FROM TALVO_VEN.TRANSPORTADORA T "
                                            "WHERE T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA)",
                                            {a.value(0)});
        if (!semCadastro.isNull())
            throw oracle::makeError(20001, "Transportadora " + semCadastro.toString().toStdString() + " da nota não cadastrada.");
    });
    registry.setParameterNames("TALVO_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA", {"ID_NOTA"});
    registry.addFunction("TALVO_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA",
                         [](oracle::CallContext&, const QVariantList&) -> QVariant { return QVariant(); });
}

} // namespace talvo::database
