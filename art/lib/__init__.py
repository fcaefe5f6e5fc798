"""What the art scripts share. Models are authored in glTF space: metres, y up, the front towards +z."""
