package com.norvane.framework.nativeplugin;

/**
 * The device services behind the plugin's listeners: the phone's vibrator and display metrics on
 * Android (AndroidDeviceServices), a recorder on the desktop (RecordingDeviceServices).
 */
public interface DeviceServices {
    /** One pulse of {@code milliseconds} (at least 1) at {@code amplitude} (1 to 255). */
    void vibrate(int milliseconds, int amplitude);

    void cancelVibration();

    boolean hasVibrator();

    int screenWidth();

    int screenHeight();

    /** Display density: physical pixels per density-independent pixel. */
    float screenDensity();
}
