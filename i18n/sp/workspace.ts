<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Conversión por lotes</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Sobrescribir archivos existentes</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La carpeta seleccionada no existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>No tiene permiso de escritura en la carpeta seleccionada.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Opción:</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Exportar fotograma actual</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Exportar todos los fotogramas</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Aplicar ajustes de conversión</translation>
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
        <translation>La carpeta seleccionada no existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>No tiene permiso de escritura en la carpeta seleccionada.</translation>
    </message>
    <message>
        <source>Cannot replace %1: the frames are read from it. Choose another name or folder.</source>
        <translation>No se puede reemplazar %1: los fotogramas se leen de este archivo. Elija otro nombre u otra carpeta.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Creador de iconos</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Tamaños incluidos:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>La calidad puede ser baja.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Guardar icono</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>No se pudo guardar.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Sufijo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nombre original</translation>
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
        <translation>Por ancho</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Por alto</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Porcentaje:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>px</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>píxeles/pulgada</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ampliar imágenes pequeñas</translation>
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
        <translation>Voltear:</translation>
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
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Girar a la derecha</translation>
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
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Fuente:</translation>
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
        <translation>Negrita</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>del ancho de la imagen</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Arriba al centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Abajo al centro</translation>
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
        <translation>Seleccionar imagen de marca de agua</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Quitar imagen de marca de agua</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>del ancho</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>del alto</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>del original</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Arriba al centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Abajo al centro</translation>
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
        <translation>No se pudo abrir el archivo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Seleccionar marca de agua</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Añadir preajuste</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Introduzca el nombre del preajuste:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Introduzca el nombre del preajuste.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Ya existe un preajuste con este nombre.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>¿Desea eliminar este preajuste?</translation>
    </message>
    <message>
        <source>IDS_PRESET_NOT_SAVED</source>
        <translation>No se pudo guardar el preajuste en la base de datos de preajustes:</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Girar y voltear</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Marca de agua de texto</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Marca de agua de imagen</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Creador de iconos</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Mantenga pulsado para ver la imagen original.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversión por lotes</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>No se pudo exportar el archivo.</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>El ancho y el alto de la imagen no son iguales. Cambie su tamaño e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>IDS_BATCH_NOT_CONVERTED</source>
        <translation>Archivos no convertidos:</translation>
    </message>
</context>
</TS>
