package com.norvane.framework.nativeplugin;

/** The native plugin's screen metrics, read from C++ as static methods. */
public final class ScreenPropertiesActivityListener {
    private ScreenPropertiesActivityListener() {}

    /** Width of the display in pixels. */
    public static int getScreenWidth() {
        return Devices.current().screenWidth();
    }

    /** Height of the display in pixels. */
    public static int getScreenHeight() {
        return Devices.current().screenHeight();
    }

    /** Physical pixels per density-independent pixel (the C++ side rounds it). */
    public static float getScreenScaleFactor() {
        return Devices.current().screenDensity();
    }
}
