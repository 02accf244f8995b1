// Nothing to compile: the layer-check project is only configured.
