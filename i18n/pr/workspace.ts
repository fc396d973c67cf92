<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Conversão em lote</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Sobrescrever arquivos existentes</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>A pasta selecionada não existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Você não tem permissão de gravação na pasta selecionada.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Opção:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Exportar quadro atual</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Exportar todos os quadros</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Exportar animação</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Aplicar configurações de conversão</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportar</translation>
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
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>Não é possível substituir %1: os quadros são lidos deste arquivo. Escolha outro nome ou outra pasta.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Criador de ícones</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Tamanhos incluídos:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>A qualidade pode ficar baixa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Salvar ícone</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Falha ao salvar.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome original</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Pela largura</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Pela altura</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixels/polegada</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ampliar imagens pequenas</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Girar:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Espelhar:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Girar à esquerda</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Girar à direita</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>da largura da imagem</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Superior esquerda</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Inferior esquerda</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Superior direita</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Inferior direita</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Selecionar imagem da marca d’água</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Remover imagem da marca d’água</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>da largura</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>da altura</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>do original</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Superior esquerda</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Inferior esquerda</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Superior direita</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Inferior direita</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Selecionar marca d’água</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Adicionar predefinição</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Remover predefinição</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Digite o nome da predefinição:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Digite o nome da predefinição.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Já existe uma predefinição com este nome.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Deseja remover esta predefinição?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>Não foi possível salvar a predefinição no banco de dados de predefinições:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Girar e espelhar</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Marca d’água de texto</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Marca d’água de imagem</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Borda</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Criador de ícones</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Mantenha pressionado para ver a imagem original.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversão em lote</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Falha ao exportar o arquivo.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>A largura e a altura da imagem não são iguais. Redimensione-a e tente novamente.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Arquivos não convertidos:</translation>
    </message>
</context>
</TS>
