<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Criação</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Modificação</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animação</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Renomear em lote</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Sufixo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>A pasta selecionada não existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Você não tem permissão de gravação na pasta selecionada.</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Opção:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Renomear os arquivos diretamente.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Renomear e copiar para a pasta.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Renomear em lote</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Converter imagens selecionadas</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Converter todas as imagens</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto(s)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Falha ao renomear.</translation>
    </message>
</context>
</TS>
